<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AbstractDetailHeader</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This album cannot be played at the request of the rights holder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractFrameAlbum</name>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractNetworkLoginDialog</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the ID and password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractQobuzSubWidget</name>
    <message>
        <source>     QOBUZ account login required.     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use it by logging in to your Qobuz account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QOBUZ service login was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add to the playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favourite could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractTidalFeaturedMain</name>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractTidalMyListAll</name>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractTidalSubWidget</name>
    <message>
        <source>TIDAL service login was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     TIDAL account login required.     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use it by logging in to your TIDAL account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tracks could not be added to the playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to change the Favorites.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractTrackRow</name>
    <message>
        <source>You cannot change your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlbumDetail</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change the star rating</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArtistInfo</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComposerInfo</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Data_Media_Library</name>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <source>Your account information has been changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account information has been changed.
Please log in again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAdd_Cloud</name>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webdav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP host to connect to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the cloud name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the FTP host name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the port.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAdd_FavoriteFolder</name>
    <message>
        <source>Add Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your favorite name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the network status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites folder has been added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogAdd_Network</name>
    <message>
        <source>Add network folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network share location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the network folder address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the network folder address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to network folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the network staus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network folder has been added.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogConfirm</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog::DialogJoinAgree</name>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>I agree to the collection and use of personal information.</source>
        <translation>개인정보 수집 및 이용에 동의합니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogLogin</name>
    <message>
        <source>login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>아이디</translation>
    </message>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Stay signed in</source>
        <translation>로그인 상태 유지</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>Find Email</source>
        <translation>이메일 찾기</translation>
    </message>
    <message>
        <source>Find Forgot your password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <source>Please enter your ID.</source>
        <translation>아이디를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
    <message>
        <source>You are logged in.</source>
        <translation>로그인되었습니다.</translation>
    </message>
    <message>
        <source>You can&apos;t logged in.</source>
        <translation>로그인할 수 없습니다.</translation>
    </message>
    <message>
        <source>[B-03] Scenario change scheduled</source>
        <translation>[B-03] 시나리오 변경 예정</translation>
    </message>
</context>
<context>
    <name>DialogLogin_forBugs</name>
    <message>
        <source>Bugs login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bugs login did not complete. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogLogin_forQobuz</name>
    <message>
        <source>Qobuz Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your Qobuz account email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogLogin_forTidal</name>
    <message>
        <source>TIDAL Log in  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TIDAL login did not complete. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogLogin_network</name>
    <message>
        <source>Network login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network address could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network login failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSelect_Cloud</name>
    <message>
        <source>Add cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webdav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a cloud type.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogWakeUp</name>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_ChoosePlaylist_forQobuz</name>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_ChoosePlaylist_forTidal</name>
    <message>
        <source>Add to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_NewPlaylist</name>
    <message>
        <source>Add a new playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_Playlist</name>
    <message>
        <source>Add to playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog_Radio</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>DB is being updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameLirkTube</name>
    <message>
        <source>View Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to change the Favorites setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameMusicArtist</name>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameMusicComposer</name>
    <message>
        <source>song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameMusicGenre</name>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameVideo</name>
    <message>
        <source>Video Information is temporarily unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullScreenItemActions</name>
    <message>
        <source>Added to Playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to add to Playlist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullScreenRelatedContent</name>
    <message>
        <source>Unable to change the Favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loin is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to change the Favorites setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenreInfo</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeMain</name>
    <message>
        <source>LIRK equipmemnt connection failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plase activate the network connection of the purchased LIRK device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB download complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB download failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroRegister</name>
    <message>
        <source>Register LIRK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pease select LIRK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a LIRK device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIRK device connection failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroWelcome</name>
    <message>
        <source>Welcome to DADORududiz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With DADORududiz, you can easily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can browse, manage and stream your music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntroWifi</name>
    <message>
        <source>Connecting to the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIRK products are used together with this application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plaese connect to the same network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftMenuBar</name>
    <message>
        <source>My page</source>
        <translation>마이 페이지</translation>
    </message>
    <message>
        <source>Manage your friends</source>
        <translation>친구 관리</translation>
    </message>
    <message>
        <source>Media Library</source>
        <translation>미디어 라이브러리</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Country Channel Option</source>
        <translation>국가 채널 설정</translation>
    </message>
    <message>
        <source>Video Option</source>
        <translation>비디오 설정</translation>
    </message>
    <message>
        <source>HDMI Option</source>
        <translation>HDMI 설정</translation>
    </message>
    <message>
        <source>Timer Option</source>
        <translation>타이머 설정</translation>
    </message>
    <message>
        <source>Language Option</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>VU Option</source>
        <translation>VU 설정</translation>
    </message>
    <message>
        <source>I/O Settings</source>
        <translation>입출력 설정</translation>
    </message>
    <message>
        <source>App Info</source>
        <translation>앱 정보</translation>
    </message>
</context>
<context>
    <name>LirkHomeMain</name>
    <message>
        <source>LirkHome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaFileTree</name>
    <message>
        <source>Play All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to change the Favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be added to the playlist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetaInfo</name>
    <message>
        <source>Album name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>composer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta information editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing the track information is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the cover is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicCategory</name>
    <message>
        <source>recently order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>favorite order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artist order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>composer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicCollection</name>
    <message>
        <source>My playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no My Playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no friend playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use various services by logging in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is available after login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I can&apos;t check my friend&apos;s playlist information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My playlist information cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicFolder_Colud</name>
    <message>
        <source>Add cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API verification required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicFolder_EditFavor</name>
    <message>
        <source>Delete Favorite Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicFolder_USB</name>
    <message>
        <source>network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add network folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to network folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete network folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check the network status.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicFolder_USBFileList</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add playlists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHome</name>
    <message>
        <source>Recently played album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently added albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no recently added albums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no My Playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no friend playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no recommended artists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is available after login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot check the recently played album information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no recently played albums.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I can&apos;t check my friend&apos;s playlist information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My playlist information cannot be checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicHome_2</name>
    <message>
        <source>Home Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicLibraryFilter</name>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LosslessPCM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist,Release date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year(Ascending)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year(Descending)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicList_CollectionTrack</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no track to play.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicMain</name>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently played album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently added albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter at least 2 characters for the search term.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicMain_2</name>
    <message>
        <source>Music (Test)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicSearch</name>
    <message>
        <source>album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Musice_playlist</name>
    <message>
        <source>Play all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friends open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change your favorite settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot change the star rating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no track to play.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyPhotoEdit</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetDriveProcess</name>
    <message>
        <source>The network drive command could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetDriveUnavailable</name>
    <message>
        <source>Attaching a network share is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoData_Widget</name>
    <message>
        <source>No data available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No filtering options available to select.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No track information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No album information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No artist information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No music PD album information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Information on My Album.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Playlist info.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptMorePopup</name>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Multiple items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to end of Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Play Queue and Add a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Next to be queued up after the current song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Play Queue and Play from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to end of Queue from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a song to end of Queue </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To start a Play Queue, add a track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionPopup</name>
    <message>
        <source>Play Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to a Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meta Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to PlayList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribe Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to end of Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Play Queue and Add a song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Next to be queued up after the current song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Queue and Play from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to end of Queue from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [바로 듣기] 미구현... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [큐 끝에 추가] 미구현...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [큐 비우고 추가] 미구현...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [현재 재생곡 다음추가] 미구현...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [여기부터 재생] 미구현...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [큐 비우고 여기부터 재생] 미구현...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OptionPopup 의 [여기부터 큐 끝에 추가] 미구현...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no tracks to play.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionPopupVideoDisplay</name>
    <message>
        <source>Best fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayFullScreenRelation</name>
    <message>
        <source>Associated content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected playlist is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcBugsAPI</name>
    <message>
        <source>Bugs Service is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Bugs login could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcCommon</name>
    <message>
        <source>Tidal Service is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to login to QOBUZ service. (1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to login to QOBUZ service. (2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcLirkAPI_withBugs</name>
    <message>
        <source>There is no track to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn on the power.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcLirkPlay_withQobuz</name>
    <message>
        <source>There is no track to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn on the power.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcLirkPlay_withTidal</name>
    <message>
        <source>There is no track to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please turn on the power.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Proc_AddLirktubeInPlayList</name>
    <message>
        <source>Unable to add to Playlist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Proc_AddTackInPlayList</name>
    <message>
        <source>It cannot be added to the playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot create a playlist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Proc_TrackRowFavorites</name>
    <message>
        <source>You cannot change your favorites.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You cannot add playlists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The More option is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueuePlayList</name>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteWidget</name>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On or Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VU Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose Reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose LIRK Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose previous song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose Next song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLNA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DLNA service is restarting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airplay service will restart after a while.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selelcted mute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no devices connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not supported in current mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDeviceWidget</name>
    <message>
        <source>Connectable Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the search icon to search the device IP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address is incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for a device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionBottom</name>
    <message>
        <source>The selected playlist is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SectionLeft</name>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lirk Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIDAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bugs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qobuz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in to the QOBUZ service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging in to the TIDAL service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>friend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingAppInfo</name>
    <message>
        <source>Lirk Zereriz app Info</source>
        <translation>Lirk Zereriz 앱 정보</translation>
    </message>
    <message>
        <source>Lirk Zereriz app version</source>
        <translation>Lirk Zereriz 앱 버전</translation>
    </message>
    <message>
        <source>Open Source License</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
</context>
<context>
    <name>SettingCountry</name>
    <message>
        <source>Country Channel Option</source>
        <translation>국가 채널 설정</translation>
    </message>
    <message>
        <source>Lirk Podcast Channel</source>
        <translation>Lirk 팟캐스트 채널</translation>
    </message>
    <message>
        <source>KOREA</source>
        <translation>한국</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>FRANCE</source>
        <translation>프랑스</translation>
    </message>
    <message>
        <source>ITALY</source>
        <translation>이탈리아</translation>
    </message>
    <message>
        <source>CZECH</source>
        <translation>체코</translation>
    </message>
    <message>
        <source>SLOVAKIA</source>
        <translation>슬로바키아</translation>
    </message>
</context>
<context>
    <name>SettingDisplay</name>
    <message>
        <source>Screen Brightness</source>
        <translation>화면 밝기</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>밝게</translation>
    </message>
</context>
<context>
    <name>SettingFriendPage</name>
    <message>
        <source>Manage your friends</source>
        <translation>친구 관리</translation>
    </message>
</context>
<context>
    <name>SettingHDMI</name>
    <message>
        <source>1280x720p50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1280x720p60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080i60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080p60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840x2160p50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3840x2160p60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI Option</source>
        <translation>HDMI 설정</translation>
    </message>
    <message>
        <source>HDMI Resolution</source>
        <translation>HDMI 해상도</translation>
    </message>
    <message>
        <source>Failed to get LIRK device IP</source>
        <translation>LIRK 기기 IP를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to Set LIRK device IP</source>
        <translation>LIRK 기기 IP를 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>SettingInputOutput</name>
    <message>
        <source>I/O Settings</source>
        <translation>입출력 설정</translation>
    </message>
</context>
<context>
    <name>SettingLanguage</name>
    <message>
        <source>Language Option</source>
        <translation>언어 설정</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>언어 선택</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>You have already selected the korean language mode.</source>
        <translation>이미 한국어 모드를 선택했습니다.</translation>
    </message>
    <message>
        <source>The korean language file could not be installed.</source>
        <translation>한국어 파일을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>Run the program again to change to the selected korean language mode.</source>
        <translation>프로그램을 다시 실행하면 한국어 모드로 바뀝니다.</translation>
    </message>
    <message>
        <source>You have already selected the English mode.</source>
        <translation>이미 영어 모드를 선택했습니다.</translation>
    </message>
    <message>
        <source>The korean language file could not be removed.</source>
        <translation>한국어 파일을 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Run the program again to change to the selected english language mode.</source>
        <translation>프로그램을 다시 실행하면 영어 모드로 바뀝니다.</translation>
    </message>
</context>
<context>
    <name>SettingLib</name>
    <message>
        <source>Media Library Settings</source>
        <translation>미디어 라이브러리 설정</translation>
    </message>
    <message>
        <source>Get the database again</source>
        <translation>데이터베이스 다시 받기</translation>
    </message>
    <message>
        <source>DB reset</source>
        <translation>DB 초기화</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>추가/삭제</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>라이브러리</translation>
    </message>
    <message>
        <source>Lirk will reboot when DB is reset.
Are you sure you want to reset?</source>
        <translation>DB를 초기화하면 Lirk가 재부팅됩니다.
초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>DB Scan</source>
        <translation>DB 스캔</translation>
    </message>
    <message>
        <source>DB Delte</source>
        <translation>DB 삭제</translation>
    </message>
    <message>
        <source>The DB in the sub-path will be deleted together.
Are you sure you want to delete it?</source>
        <translation>하위 경로의 DB도 함께 삭제됩니다.
삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SettingMain</name>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Currently, only LIRK468 and DE237 are in service for setting function.</source>
        <translation>현재 설정 기능은 LIRK468과 DE237만 지원합니다.</translation>
    </message>
</context>
<context>
    <name>SettingMyPage</name>
    <message>
        <source>My page</source>
        <translation>마이 페이지</translation>
    </message>
    <message>
        <source>Log in to see your page.</source>
        <translation>로그인하면 마이 페이지를 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>SettingTimer</name>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Option</source>
        <translation>타이머 설정</translation>
    </message>
    <message>
        <source>Timer Setting(min)</source>
        <translation>타이머 설정(분)</translation>
    </message>
    <message>
        <source>Failed to get LIRK device IP</source>
        <translation>LIRK 기기 IP를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Failed to Set LIRK device IP</source>
        <translation>LIRK 기기 IP를 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Cancel:0</source>
        <translation>취소:0</translation>
    </message>
</context>
<context>
    <name>SettingVU</name>
    <message>
        <source>VU theme</source>
        <translation>VU 테마</translation>
    </message>
    <message>
        <source>VU option</source>
        <translation>VU 옵션</translation>
    </message>
    <message>
        <source>Stay in VU Mode</source>
        <translation>VU 모드 유지</translation>
    </message>
    <message>
        <source>LIRK Style</source>
        <translation>LIRK 스타일</translation>
    </message>
    <message>
        <source>Mcintosh Style</source>
        <translation>Mcintosh 스타일</translation>
    </message>
    <message>
        <source>Mint Style</source>
        <translation>민트 스타일</translation>
    </message>
    <message>
        <source>Purple Style</source>
        <translation>퍼플 스타일</translation>
    </message>
    <message>
        <source>Red Style</source>
        <translation>레드 스타일</translation>
    </message>
    <message>
        <source>White Style</source>
        <translation>화이트 스타일</translation>
    </message>
    <message>
        <source>Not supported in current mode.</source>
        <translation>현재 모드에서는 지원하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>SettingVideo</name>
    <message>
        <source>Video Option</source>
        <translation>비디오 설정</translation>
    </message>
    <message>
        <source>VLC Player Use</source>
        <translation>VLC 플레이어 사용</translation>
    </message>
    <message>
        <source>Video Player Change</source>
        <translation>비디오 플레이어 변경</translation>
    </message>
    <message>
        <source>When changing the video player, the currently playing video will be terminated.
Do you want to change it?</source>
        <translation>비디오 플레이어를 변경하면 재생 중인 비디오가 종료됩니다.
변경하시겠습니까?</translation>
    </message>
    <message>
        <source>VLC app is not installed. You can use it after installing it in the market</source>
        <translation>VLC 앱이 설치되어 있지 않습니다. 마켓에서 설치한 후 사용할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>SpotifyMain</name>
    <message>
        <source>Spotify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalArtistDetail</name>
    <message>
        <source>Artist Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Related Artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalExplore</name>
    <message>
        <source>Genres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View as List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods &amp; Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested New Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested New Album</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalGenresMain</name>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Albums</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalHome</name>
    <message>
        <source>Suggested Album For You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Quality Audio Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master Quality Playlists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMain</name>
    <message>
        <source>Tidal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMaster</name>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyAlbumAll</name>
    <message>
        <source>sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyArtistAll</name>
    <message>
        <source>sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyPlaylistAll</name>
    <message>
        <source>My Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyPlaylistDetail</name>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist has been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyPlaylistEdit</name>
    <message>
        <source>Edit Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tracks could not be deleted from the playlist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyTidalPlaylistAll</name>
    <message>
        <source>Playlist by TIDAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyTrackAll</name>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMyVideoAll</name>
    <message>
        <source>sort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalMycollection</name>
    <message>
        <source>Playlist By TIDAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalPlaylistDetail</name>
    <message>
        <source>Playlist Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSearchAlbumAll</name>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSearchArtistAll</name>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSearchMain</name>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSearchPlaylistAll</name>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSearchTrackAll</name>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSearchVidelAll</name>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalSettings</name>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Account ID)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TidalVideo</name>
    <message>
        <source>View All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Music Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Music Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoDetail</name>
    <message>
        <source>Play All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EA Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumnControl</name>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
