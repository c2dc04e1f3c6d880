#pragma once
// Registers with the settings section how it makes the pages of the music
// and LirkTube sections that it shows.
class SettingPagesAdapter {
public:
    static void install();
    SettingPagesAdapter() = delete;
};
