/*
 * Builds the profile editing form and rearranges it to the width it gets. The constructor creates
 * the upper panel and the lower block, then calls reset to put the contents in their starting
 * state; from then on the setters and the photo methods fill it. resizeEvent switches the panel
 * between fields beside the picture and fields below it, with besideWidth giving the limit from
 * the current fonts and texts. The layout direction of bl_body is the only record of which
 * arrangement is in force. Photo tiles are held twice, in the flow layout and in list_photos, and
 * both are changed together.
 */
#include "setting/mypageeditform.h"

#include "widget/flowlayout.h"
#include "widget/myphotoedit.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

const QString EDIT_DEFAULT_IMAGE = QStringLiteral(":/images/setting/profile_def.png");
const int EDIT_IMAGE_SIZE = 270;
// Limits what can be typed and also enters besideWidth, so a longer limit moves the point where
// the fields drop below the picture.
const int EDIT_NICKNAME_LENGTH = 10;
const int EDIT_FIELD_MARGIN = 15;
// The panel's sides and the fields' gap from the picture beside it.
const int EDIT_BESIDE_LEFT = 73;
const int EDIT_BESIDE_RIGHT = 77;
const int EDIT_FIELDS_GAP = 40;

// The field is returned without a parent; the layout of the cell or block it is added to gives it
// one.
QLineEdit *createEditField(int p_maxLength, int p_height)
{
    auto *field = new QLineEdit();
    field->setMaxLength(p_maxLength);
    field->setFixedHeight(p_height);
    field->setTextMargins(EDIT_FIELD_MARGIN, 0, EDIT_FIELD_MARGIN, 0);
    // Grey placeholders over white typed text, as in the login dialog.
    UiUtil::styleInputField(
        field, QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;border:1px solid #4D4D4D;"));
    return field;
}

QLabel *createEditLabel(const QString &p_text)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(QStringLiteral("font-size:18px;color:#CCCCCC;background-color:transparent;"));
    // Wraps rather than widen the form past a narrow page.
    label->setWordWrap(true);
    return label;
}

} // namespace

// The object name is also the selector in the style sheet, so it must be usable as a "#name"
// there; with any other name on the button the style would not apply. The radius of 20 is half the
// height of 40, which makes the ends round.
QPushButton *MyPageEditForm::createButton(const QString &p_text, const QString &p_objectName)
{
    auto *button = new QPushButton(p_text);
    button->setObjectName(p_objectName);
    button->setFixedSize(100, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("#%1 { font-size:18px;color:#CCCCCC;background-color:transparent;"
                                         "border:1px solid #666666;border-radius:20px; }")
                              .arg(p_objectName));
    FocusRingStyle::setShapeRadius(button, 20);
    return button;
}

MyPageEditForm::MyPageEditForm(QWidget *parent)
    : QWidget(parent)
{
    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addWidget(createPanel());
    vl_page->addWidget(createLowerBlock());
    // Comes last because reset uses the picture label, the photo layout and the fields that the
    // two calls above create.
    reset();
}

QWidget *MyPageEditForm::createPanel()
{
    auto *lb_title = new QLabel(tr("Edit My Info"));
    lb_title->setStyleSheet(QStringLiteral("font-size:20px;font:bold;color:#FFFFFF;background-color:transparent;"));
    btn_cancel = createButton(tr("Cancel"), QStringLiteral("btn_cancel"));
    btn_cancel->setProperty("goPageIndex", 0);
    btn_confirm = createButton(tr("Confirm"), QStringLiteral("btn_confirm"));
    auto *hl_buttons = new QHBoxLayout();
    hl_buttons->setSpacing(25);
    hl_buttons->addWidget(btn_cancel);
    hl_buttons->addWidget(btn_confirm);

    lb_image = new QLabel();
    lb_image->setObjectName(QStringLiteral("lb_editImage"));
    lb_image->setFixedSize(EDIT_IMAGE_SIZE, EDIT_IMAGE_SIZE);
    lb_image->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lb_email = new QLabel();
    lb_email->setObjectName(QStringLiteral("lb_email"));
    lb_email->setAlignment(Qt::AlignCenter);
    // The gap between picture and address is part of the label itself, not of the layout, whose
    // spacing is 0.
    lb_email->setContentsMargins(0, 17, 0, 0);
    lb_email->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;background-color:transparent;"));

    auto *panel = new QWidget();
    panel->setObjectName(QStringLiteral("widget_myInfoEdit"));
    panel->setStyleSheet(QStringLiteral("#widget_myInfoEdit { background-color:qlineargradient(x1:0, y1:0, x2:0, "
                                        "y2:1, stop:0 #222222, stop:1 #464646); }"));
    auto *hl_top = new QHBoxLayout();
    hl_top->setContentsMargins(0, 0, 0, 0);
    hl_top->addWidget(lb_title, 0, Qt::AlignTop);
    hl_top->addStretch(1);
    hl_top->addLayout(hl_buttons);

    auto *vl_picture = new QVBoxLayout();
    vl_picture->setSpacing(0);
    vl_picture->addWidget(lb_image, 0, Qt::AlignHCenter);
    vl_picture->addWidget(lb_email);
    vl_picture->addStretch(1);
    auto *vl_fields = new QVBoxLayout();
    vl_fields->setSpacing(0);
    cell_nickname = createNicknameCell();
    cell_intro = createIntroCell();
    // Clear of the picture beside them; resizeEvent takes this off below it.
    cell_nickname->setContentsMargins(EDIT_FIELDS_GAP, 0, 0, 0);
    cell_intro->setContentsMargins(EDIT_FIELDS_GAP, 0, 0, 0);
    vl_fields->addWidget(cell_nickname);
    vl_fields->addWidget(cell_intro);
    vl_fields->addStretch(1);
    // Starts in the beside arrangement, and the cell and panel margins set in this method belong
    // to it. resizeEvent changes them only when the direction changes, so a different start here
    // would need matching margins.
    bl_body = new QBoxLayout(QBoxLayout::LeftToRight);
    bl_body->setSpacing(0);
    bl_body->addLayout(vl_picture);
    // The stretch of 1 gives the fields the width the picture column doesn't need.
    bl_body->addLayout(vl_fields, 1);

    vl_panel = new QVBoxLayout(panel);
    vl_panel->setContentsMargins(EDIT_BESIDE_LEFT, 30, EDIT_BESIDE_RIGHT, 40);
    vl_panel->setSpacing(30);
    vl_panel->addLayout(hl_top);
    vl_panel->addLayout(bl_body);
    return panel;
}

// Runs in a fixed order: first the nickname's right margin, then the choice of arrangement, then
// the margins that go with it. The order matters because besideWidth reads the nickname field's
// size hint, which includes that margin.
void MyPageEditForm::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // The typed nickname stays clear of "Check duplicates" in its font.
    const QMargins text = le_nickname->textMargins();
    const int checkWidth = btn_check->sizeHint().width();
    // Sets the margin only when it differs, so an ordinary resize doesn't touch the field again.
    // This replaces the right margin createEditField gave it.
    if (text.right() != checkWidth)
        le_nickname->setTextMargins(text.left(), text.top(), checkWidth, text.bottom());
    // The fields beside the picture while they keep room for a nickname of
    // its full length; below it on a narrower page.
    const bool flagBeside = width() >= besideWidth();
    // Both sides equal means the arrangement already fits, so the margins and spacing below are
    // touched only on a real switch.
    if (flagBeside == (bl_body->direction() == QBoxLayout::LeftToRight))
        return;
    bl_body->setDirection(flagBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    bl_body->setSpacing(flagBeside ? 0 : 30);
    const int fieldsLeft = flagBeside ? EDIT_FIELDS_GAP : 0;
    // Below the picture, the sides take the 43 of the lower block, so the panel's contents line up
    // with the photos and password underneath.
    vl_panel->setContentsMargins(flagBeside ? EDIT_BESIDE_LEFT : 43, 30, flagBeside ? EDIT_BESIDE_RIGHT : 43, 40);
    // Only the left margin is replaced: the nickname cell's bottom margin of 30 is the gap to the
    // introduction and has to survive the switch.
    QMargins margins = cell_nickname->contentsMargins();
    margins.setLeft(fieldsLeft);
    cell_nickname->setContentsMargins(margins);
    margins = cell_intro->contentsMargins();
    margins.setLeft(fieldsLeft);
    cell_intro->setContentsMargins(margins);
}

int MyPageEditForm::besideWidth() const
{
    // The field's size hint is seventeen 'x' within its text margins,
    // inner margins and frame: there ten of its font's widest letters, the
    // right margin clear of "Check duplicates". The introduction's field
    // is as wide.
    const QFontMetrics metrics = le_nickname->fontMetrics();
    // Swaps the hint's seventeen 'x' for ten of the widest letters. With an 'x' of 10, a widest
    // letter of 20 and a hint of 360, the field needs 360 - 170 + 200 = 390.
    const int fields = le_nickname->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'))
                       + EDIT_NICKNAME_LENGTH * metrics.maxWidth();
    // An address wider than the 270 picture widens that column and so raises the limit. With a
    // shorter address and a field of 390, it is 73 + 270 + 40 + 390 + 77 = 850.
    return EDIT_BESIDE_LEFT + qMax(EDIT_IMAGE_SIZE, lb_email->sizeHint().width()) + EDIT_FIELDS_GAP + fields
           + EDIT_BESIDE_RIGHT;
}

QWidget *MyPageEditForm::createNicknameCell()
{
    le_nickname = createEditField(EDIT_NICKNAME_LENGTH, 50);
    le_nickname->setObjectName(QStringLiteral("le_nickname"));
    btn_check = new QPushButton(tr("Check duplicates"));
    btn_check->setFlat(true);
    btn_check->setCursor(Qt::PointingHandCursor);
    btn_check->setStyleSheet(QStringLiteral(
        "font-size:18px;color:#B18658;background-color:transparent;border:0px;padding-right:15px;"));
    auto *cell = new QWidget();
    auto *grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 30);
    grid->setSpacing(0);
    grid->addWidget(createEditLabel(tr("Change your nickname (Upto 10 Characters)")), 0, 0);
    grid->addWidget(le_nickname, 1, 0);
    // Shares the field's grid cell, so the button lies over the field's right end. It is added
    // after the field to be stacked above it and receive the clicks; resizeEvent keeps the typed
    // text from running under it.
    grid->addWidget(btn_check, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Must stay after setSpacing(0), which sets both directions and would wipe out this gap
    // between label and field.
    grid->setVerticalSpacing(10);
    return cell;
}

QWidget *MyPageEditForm::createIntroCell()
{
    le_intro = createEditField(60, 95);
    le_intro->setObjectName(QStringLiteral("le_intro"));
    // A QLineEdit holds a single line, which would sit in the middle of the 95 high box; this puts
    // it at the top.
    le_intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Replaces the margins from createEditField, whose top and bottom are 0 and would leave the
    // top-aligned text against the border.
    le_intro->setTextMargins(15, 15, 15, 15);
    auto *cell = new QWidget();
    auto *vl_cell = new QVBoxLayout(cell);
    vl_cell->setContentsMargins(0, 0, 0, 0);
    vl_cell->setSpacing(10);
    vl_cell->addWidget(createEditLabel(tr("Change Introduction (Upto 60 Characters)")));
    vl_cell->addWidget(le_intro);
    return cell;
}

// Stacks photos, password and account deletion with explicit spacings, as the layout's own spacing
// is 0. The photo heading and area are created here but stay hidden after construction until
// addPhoto shows them.
QWidget *MyPageEditForm::createLowerBlock()
{
    lb_photoHeading = new QLabel(tr("Photo registration (You can register up to 10 photos.)"));
    lb_photoHeading->setWordWrap(true);
    lb_photoHeading->setStyleSheet(QStringLiteral("font-size:18px;color:#CCCCCC;"));
    widget_photos = new QWidget();
    flow_photos = new FlowLayout(widget_photos, -1, 22, 22);
    flow_photos->setContentsMargins(0, 15, 0, 36);

    le_password = createEditField(30, 50);
    le_password->setObjectName(QStringLiteral("le_password"));
    le_password->setEchoMode(QLineEdit::Password);
    le_password->setPlaceholderText(tr("Please enter a new password."));

    auto *lb_notice = createEditLabel(
        tr("Personal information management (cancellation or recovery of deleted accounts is not possible.)"));
    lb_notice->setWordWrap(true);
    btn_deleteAccount = new QPushButton(tr("Delete your account"));
    btn_deleteAccount->setObjectName(QStringLiteral("btn_deleteAccount"));
    btn_deleteAccount->setFixedSize(500, 50);
    btn_deleteAccount->setCursor(Qt::PointingHandCursor);
    btn_deleteAccount->setStyleSheet(QStringLiteral("#btn_deleteAccount { font-size:18px;font:bold;color:#B18658;"
                                                    "background-color:transparent;border:1px solid #B18658;"
                                                    "border-radius:25px; }"));
    // Follows the border radius above, half of the button's height of 50.
    FocusRingStyle::setShapeRadius(btn_deleteAccount, 25);
    FocusRingStyle::setOutline(btn_deleteAccount, QColor(0xB1, 0x86, 0x58));

    auto *block = new QWidget();
    auto *vl_block = new QVBoxLayout(block);
    vl_block->setContentsMargins(43, 0, 43, 0);
    vl_block->setSpacing(0);
    vl_block->setAlignment(Qt::AlignTop);
    vl_block->addSpacing(36);
    vl_block->addWidget(lb_photoHeading);
    vl_block->addWidget(widget_photos);
    vl_block->addWidget(createEditLabel(tr("Change Password")));
    vl_block->addSpacing(15);
    vl_block->addWidget(le_password);
    vl_block->addSpacing(50);
    vl_block->addWidget(lb_notice);
    vl_block->addSpacing(15);
    vl_block->addWidget(btn_deleteAccount);
    vl_block->addSpacing(50);
    return block;
}

// Leaves the nickname and the e-mail as they are; those change only through the field itself and
// setEmail.
void MyPageEditForm::reset()
{
    lb_image->setPixmap(UiUtil::loadPixmap(EDIT_DEFAULT_IMAGE));
    // Layout and list are emptied together; a tile left in the list would still be given out by
    // photos().
    UiUtil::clearLayout(flow_photos);
    list_photos.clear();
    le_password->clear();
    le_intro->clear();
    lb_photoHeading->hide();
    widget_photos->hide();
}

void MyPageEditForm::setEmail(const QString &p_email)
{
    OutsideText::setLabel(lb_email, p_email);
}

void MyPageEditForm::setImage(const QPixmap &p_pixmap)
{
    lb_image->setPixmap(p_pixmap);
}

// Tiles keep the order in which they are added. Showing the heading and area again for later tiles
// has no effect.
void MyPageEditForm::addPhoto(MyPhotoEdit *p_tile)
{
    list_photos.append(p_tile);
    flow_photos->addWidget(p_tile);
    lb_photoHeading->show();
    widget_photos->show();
}

void MyPageEditForm::removePhoto(MyPhotoEdit *p_tile)
{
    // A tile that isn't in the list, or was already removed, ends here, so it is never scheduled
    // for deletion twice.
    if (!list_photos.removeOne(p_tile))
        return;
    flow_photos->removeWidget(p_tile);
    // Leaving the layout doesn't hide a widget, and deleteLater acts only once control is back in
    // the event loop. Hiding it makes it vanish now, and the delayed deletion lets a tile's own
    // signal handler call this method.
    p_tile->hide();
    p_tile->deleteLater();
}

// isHidden reports whether the heading itself was hidden, so the answer holds even while the whole
// form is off screen, where isVisible would be false. Removing the last photo doesn't change it;
// only reset hides the heading again.
bool MyPageEditForm::isPhotoAreaShown() const
{
    return !lb_photoHeading->isHidden();
}
