#pragma once
// The edit page of the member's page: picture and e-mail, the nickname
// (with "Check duplicates"), the introduction, the profile photos with their
// "Delete" strips, a new password and the account deletion. It only holds
// and shows; SettingMyPage connects its buttons and sends.
#include <QList>
#include <QString>
#include <QWidget>

class FlowLayout;
class MyPhotoEdit;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QVBoxLayout;

class MyPageEditForm : public QWidget
{
    Q_OBJECT
public:
    explicit MyPageEditForm(QWidget *parent = nullptr);

    // The 100 by 40 outlined button of both pages ("Edit", "Cancel"...).
    static QPushButton *createButton(const QString &p_text, const QString &p_objectName);

    QPushButton *cancelButton() const { return btn_cancel; }
    QPushButton *confirmButton() const { return btn_confirm; }
    QPushButton *checkButton() const { return btn_check; }
    QPushButton *deleteAccountButton() const { return btn_deleteAccount; }

    QLineEdit *nicknameField() const { return le_nickname; }
    QLineEdit *introField() const { return le_intro; }
    QLineEdit *passwordField() const { return le_password; }
    QLabel *imageLabel() const { return lb_image; }
    QLabel *emailLabel() const { return lb_email; }

    // Back to the state before a profile reply: default picture, no
    // photos (their heading hidden), empty introduction and password.
    void reset();
    void setEmail(const QString &p_email);
    void setImage(const QPixmap &p_pixmap);
    // A photo tile joins the area, which shows with its heading.
    // What a photo is built under, so that the form takes it without
    // styling its whole tree a second time.
    QWidget *photoParent() const { return widget_photos; }
    void addPhoto(MyPhotoEdit *p_tile);
    // Takes the tile out of the area at once.
    void removePhoto(MyPhotoEdit *p_tile);
    QList<MyPhotoEdit *> photos() const { return list_photos; }
    bool isPhotoAreaShown() const;

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    // The form's width from which the fields stand beside the picture.
    int besideWidth() const;
    QWidget *createPanel();
    QWidget *createLowerBlock();
    QWidget *createNicknameCell();
    QWidget *createIntroCell();

    QPushButton *btn_cancel = nullptr;
    QPushButton *btn_confirm = nullptr;
    QPushButton *btn_check = nullptr;
    QPushButton *btn_deleteAccount = nullptr;
    QLabel *lb_image = nullptr;
    QLabel *lb_email = nullptr;
    QLineEdit *le_nickname = nullptr;
    QLineEdit *le_intro = nullptr;
    QLineEdit *le_password = nullptr;
    QLabel *lb_photoHeading = nullptr;
    QWidget *widget_photos = nullptr;
    FlowLayout *flow_photos = nullptr;
    QList<MyPhotoEdit *> list_photos;
    QWidget *cell_nickname = nullptr;
    QWidget *cell_intro = nullptr;
    QBoxLayout *bl_body = nullptr;
    QVBoxLayout *vl_panel = nullptr;
};
