#pragma once
// The menu modes, entries and header of the streaming pages' item menu, and
// the opener the shell registers for it: the shared page bases below the
// playback layer open the menu without knowing the popup class.
#include <QObject>
#include <QString>

#include <functional>

class QWidget;

struct OptMoreTypes {
    Q_GADGET
public:
    enum PopupMenuMode {
        None = 0,

        Music_Album = 21,
        Music_Playlist = 22,
        Music_Track = 23,

        Lirktube_Video = 41,

        Tidal_Album = 71,
        Tidal_Track = 72,
        Tidal_Playlist = 73,
        Tidal_Playlist_Created = 74,
        Tidal_Artist = 75,
        Tidal_Video = 76,
        Tidal_Track_inFullScreen = 77,

        Qobuz_Album = 81,
        Qobuz_Track = 82,
        Qobuz_Playlist = 83,
        Qobuz_Playlist_Created = 84,
        Qobuz_Artist = 85,
        Qobuz_Video = 86,
        Qobuz_Track_inFullScreen = 87,

        Bugs_Track = 91,
        Bugs_Track_withVideo = 92,
        Bugs_Album = 93,
        Bugs_PD_Album = 94,
        Bugs_MyAlbum = 95,
        Bugs_Video = 96,
        Bugs_Artist = 97,
        Bugs_Track_inFullScreen = 98,
        Bugs_Track_inFullScreen_withVideo = 99,
        Bugs_Video_inFullScreen = 100,
    };
    Q_ENUM(PopupMenuMode)

    enum ClickMode {
        Play_RightNow = 1,
        Play_RightNow_withReorder = 2,
        Add_MyCollection = 3,
        MetaInfo = 4,
        Go_Artist = 5,
        Go_Album = 6,
        Go_Playlist = 7,
        Go_Ref_Videos = 8,
        FileInfo = 9,
        Multi_Select = 10,
        Edit = 11,
        Delete = 12,
        SubscribInfo = 13,
        Add_Favorite = 14,
        Delete_Favorite = 15,
        SubMenu_QueueAdd_Last = 16,
        SubMenu_QueueAdd_Empty = 17,
        SubMenu_QueueAdd_CurrNext = 18,
        SubMenu_Play_FromHere = 19,
        SubMenu_Play_FromHere_procEmpty = 20,
        SubMenu_QueueAdd_FromHere_Last = 21,
        SubMenu_QueueAdd_Last_OnlyOne = 22,
        SubMenu_QueueAdd_Empty_OnlyOne = 23,
        SubMenu_Play_RightNow_OnlyOne = 24,
        SubMenu_QueueAdd_CurrNext_OnlyOne = 25,
    };
    Q_ENUM(ClickMode)

    struct HeaderData {
        QString main_title;
        QString sub_title;
        QString imageUrl;          // empty: the default cover
        bool flagProcStar = false; // show the star row and ask the star service
        QString data_pk;           // the item's id as text
    };

    // The chosen entry, with the item's index and section.
    using ClickHandler = std::function<void(ClickMode p_clickMode, int p_index, int p_section)>;
    using PopupOpener = std::function<void(QWidget *p_parent, PopupMenuMode p_mode, HeaderData p_header, int p_index,
                                           int p_section, bool p_flagNoFavorite, ClickHandler p_onClicked)>;

    static void setPopupOpener(PopupOpener p_opener);
    // Opens the registered menu over p_parent; does nothing without one.
    static void openPopup(QWidget *p_parent, PopupMenuMode p_mode, HeaderData p_header, int p_index, int p_section,
                          bool p_flagNoFavorite, ClickHandler p_onClicked);
};
