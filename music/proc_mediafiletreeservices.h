#pragma once
// Gives the media file tree (widget/) what it needs of the sections: the
// cloud playlist adder, the thumbnail upload and the two folder dialogs.
// The application installs it at start-up.
class Proc_MediaFileTreeServices
{
public:
    Proc_MediaFileTreeServices() = delete;

    static void install();
};
