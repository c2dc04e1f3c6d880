<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AbstractChoosePlaylistDialog</name>
    <message>
        <source>Add to Playlist</source>
        <translation>플레이리스트에 추가</translation>
    </message>
</context>
<context>
    <name>AbstractDetailHeader</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>This album cannot be played at the request of the rights holder.</source>
        <translation>권리자의 요청으로 재생할 수 없는 앨범입니다.</translation>
    </message>
</context>
<context>
    <name>AbstractFrameAlbum</name>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>AbstractMyPlaylistEdit</name>
    <message>
        <source>The tracks could not be deleted from the playlist.</source>
        <translation>플레이리스트에서 곡을 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>AbstractProcLirkPlay</name>
    <message>
        <source>There is no track to play.</source>
        <translation>재생할 곡이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AbstractTrackRow</name>
    <message>
        <source>You cannot change your favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AlbumDetail</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>You cannot change your favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot change the star rating</source>
        <translation>별점을 변경할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ArtistInfo</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
</context>
<context>
    <name>ComposerInfo</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>Data_Media_Library</name>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>scanning</source>
        <translation>스캔 중</translation>
    </message>
    <message>
        <source>Importing track</source>
        <translation>곡 가져오는 중</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
</context>
<context>
    <name>DeviceCommandNotice</name>
    <message>
        <source>The device does not answer.</source>
        <translation>기기가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>The device refused the command.</source>
        <translation>기기가 명령을 거부했습니다.</translation>
    </message>
    <message>
        <source>The device is busy with other commands. This one was not sent.</source>
        <translation>기기가 다른 명령을 처리하는 중이어서 이 명령은 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DeviceConnection</name>
    <message>
        <source>Your account information has been changed.</source>
        <translation>계정 정보가 변경되었습니다.</translation>
    </message>
    <message>
        <source>Your account information has been changed.
Please log in again</source>
        <translation>계정 정보가 변경되었습니다.
다시 로그인해 주세요</translation>
    </message>
</context>
<context>
    <name>Dialog::AbstractAnalogOutputDialog</name>
    <message>
        <source>The current OUTPUT setting information is displayed on the screen.</source>
        <translation>현재 출력 설정 정보를 화면에 표시합니다.</translation>
    </message>
    <message>
        <source> OFF</source>
        <translation> OFF</translation>
    </message>
    <message>
        <source> 100 mv</source>
        <translation> 100 mv</translation>
    </message>
    <message>
        <source> 150 mv</source>
        <translation> 150 mv</translation>
    </message>
    <message>
        <source> 200 mv</source>
        <translation> 200 mv</translation>
    </message>
    <message>
        <source> 300 mv</source>
        <translation> 300 mv</translation>
    </message>
    <message>
        <source> 500 mv</source>
        <translation> 500 mv</translation>
    </message>
    <message>
        <source> 1000 mv</source>
        <translation> 1000 mv</translation>
    </message>
    <message>
        <source> 2000 mv</source>
        <translation> 2000 mv</translation>
    </message>
    <message>
        <source> Original</source>
        <translation> 원음</translation>
    </message>
    <message>
        <source> 44.1 Khz</source>
        <translation> 44.1 Khz</translation>
    </message>
    <message>
        <source> 48 Khz</source>
        <translation> 48 Khz</translation>
    </message>
    <message>
        <source> 88.2 Khz</source>
        <translation> 88.2 Khz</translation>
    </message>
    <message>
        <source> 96 Khz</source>
        <translation> 96 Khz</translation>
    </message>
    <message>
        <source> 176.4 Khz</source>
        <translation> 176.4 Khz</translation>
    </message>
    <message>
        <source> 192 Khz</source>
        <translation> 192 Khz</translation>
    </message>
    <message>
        <source>PCM Resampling Frequency</source>
        <translation>PCM 리샘플링 주파수</translation>
    </message>
    <message>
        <source>CodecTrim Setting</source>
        <translation>코덱 트림 설정</translation>
    </message>
    <message>
        <source>CodecTrim Setting Notice!!!</source>
        <translation>코덱 트림 설정 안내</translation>
    </message>
    <message>
        <source>This is used to improve clipping. 

 If the sound level of a digital sound source is encoded higher than normal and produced, clipping (distortion) occurs when this sound source is played. 

 This is a unique function of DV468 that maintains the output level without distortion by compensating by lowering the input level as much as the codec trim and raising the output level.</source>
        <translation>클리핑을 개선하는 기능입니다. 

 디지털 음원의 음량이 보통보다 높게 인코딩되어 제작되면 이 음원을 재생할 때 클리핑(왜곡)이 생깁니다. 

 코덱 트림만큼 입력 레벨을 낮추고 출력 레벨을 올려 보상함으로써 왜곡 없이 출력 레벨을 유지하는 DV468만의 기능입니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::AbstractDialog</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>Dialog::AbstractNetworkLoginDialog</name>
    <message>
        <source>ID</source>
        <translation>아이디</translation>
    </message>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please check the ID and password.</source>
        <translation>아이디와 비밀번호를 확인해 주세요.</translation>
    </message>
    <message>
        <source>The ID and password cannot hold line breaks, tabs or other control characters.</source>
        <translation>아이디와 비밀번호에는 줄바꿈, 탭 등 제어 문자를 넣을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::AbstractOutputSettingDialog</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save the information from the Lirk deive.</source>
        <translation>Lirk 기기의 정보를 저장합니다.</translation>
    </message>
    <message>
        <source>Failed to modify settings.</source>
        <translation>설정을 변경하지 못했습니다.</translation>
    </message>
    <message>
        <source>Setting modification was successful.</source>
        <translation>설정을 변경했습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogAdd_Cloud</name>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Webdav</source>
        <translation>Webdav</translation>
    </message>
    <message>
        <source>Remote name</source>
        <translation>리모트 이름</translation>
    </message>
    <message>
        <source>FTP host to connect to</source>
        <translation>접속할 FTP 호스트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>FTP Username</source>
        <translation>FTP 사용자 이름</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>FTP Password</source>
        <translation>FTP 비밀번호</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter the cloud name.</source>
        <translation>클라우드 이름을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter the FTP host name.</source>
        <translation>FTP 호스트 이름을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter the URL.</source>
        <translation>URL을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter the port.</source>
        <translation>포트를 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogAdd_FavoriteFolder</name>
    <message>
        <source>Add Favorites</source>
        <translation>즐겨찾기 추가</translation>
    </message>
    <message>
        <source>Favorite name</source>
        <translation>즐겨찾기 이름</translation>
    </message>
    <message>
        <source>Favorite path</source>
        <translation>즐겨찾기 경로</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter your favorite name.</source>
        <translation>즐겨찾기 이름을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please check the network status.</source>
        <translation>네트워크 상태를 확인해 주세요.</translation>
    </message>
    <message>
        <source>Favorites folder has been added.</source>
        <translation>즐겨찾기 폴더를 추가했습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogAdd_Network</name>
    <message>
        <source>Add network folder</source>
        <translation>네트워크 폴더 추가</translation>
    </message>
    <message>
        <source>Network share location</source>
        <translation>네트워크 공유 위치</translation>
    </message>
    <message>
        <source>Please enter the network folder address.</source>
        <translation>네트워크 폴더 주소를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please check the network folder address.</source>
        <translation>네트워크 폴더 주소를 확인해 주세요.</translation>
    </message>
    <message>
        <source>Could not connect to network folder.</source>
        <translation>네트워크 폴더에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Please check the network staus.</source>
        <translation>네트워크 상태를 확인해 주세요.</translation>
    </message>
    <message>
        <source>A network folder has been added.</source>
        <translation>네트워크 폴더를 추가했습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogEditRadio</name>
    <message>
        <source>Add Broadcast Channel</source>
        <translation>방송 채널 추가</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>채널 이름</translation>
    </message>
    <message>
        <source>Channel URL</source>
        <translation>채널 URL</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter the channel name.</source>
        <translation>채널 이름을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter channel Url.</source>
        <translation>채널 URL을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please check the channel Url.</source>
        <translation>채널 URL을 확인해 주세요.</translation>
    </message>
    <message>
        <source>Unable to add radio user channel.</source>
        <translation>라디오 사용자 채널을 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogJoin</name>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>A verification email will be sent to the email you entered.</source>
        <translation>입력한 이메일로 인증 메일이 발송됩니다.</translation>
    </message>
    <message>
        <source>nickname</source>
        <translation>닉네임</translation>
    </message>
    <message>
        <source>Duplicate check</source>
        <translation>중복 확인</translation>
    </message>
    <message>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Please try again.(SMCN)</source>
        <translation>다시 시도해 주세요.(SMCN)</translation>
    </message>
    <message>
        <source>Availiable nickname.</source>
        <translation>사용할 수 있는 닉네임입니다.</translation>
    </message>
    <message>
        <source>this nick anme os already using.</source>
        <translation>이미 사용 중인 닉네임입니다.</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Membership registration is completed by verifying the email you entered and verifying your email.</source>
        <translation>입력한 이메일에서 인증을 마치면 회원가입이 완료됩니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogJoinAgree</name>
    <message>
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message>
        <source>[Consent to collection of Personal Information]</source>
        <translation>[개인정보 수집 동의]</translation>
    </message>
    <message>
        <source>Consent to collection of Personal Information</source>
        <translation>개인정보 수집 동의</translation>
    </message>
    <message>
        <source>next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Agree and Sign Up</source>
        <translation>동의하고 가입하기</translation>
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
    <name>Dialog::DialogLogin_network</name>
    <message>
        <source>Network login</source>
        <translation>네트워크 로그인</translation>
    </message>
    <message>
        <source>The network address could not be verified.</source>
        <translation>네트워크 주소를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The network login failed.</source>
        <translation>네트워크 로그인에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogSelect_Cloud</name>
    <message>
        <source>Add cloud</source>
        <translation>클라우드 추가</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Webdav</source>
        <translation>Webdav</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Please select a cloud type.</source>
        <translation>클라우드 종류를 선택해 주세요.</translation>
    </message>
</context>
<context>
    <name>Dialog::DialogSelect_Usbdac</name>
    <message>
        <source>USB DAC</source>
        <translation>USB DAC</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Please select a USB DAC.</source>
        <translation>USB DAC를 선택해 주세요.</translation>
    </message>
</context>
<context>
    <name>Dialog::Dialog_NewPlaylist</name>
    <message>
        <source>Add a new playlist</source>
        <translation>새 플레이리스트 추가</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation>플레이리스트 이름</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>플레이리스트 이름을 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>Dialog::Dialog_Playlist</name>
    <message>
        <source>Add to playlist</source>
        <translation>플레이리스트에 추가</translation>
    </message>
    <message>
        <source>Add a new playlist</source>
        <translation>새 플레이리스트 추가</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>Dialog::Dialog_Radio</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>Dialog::dialogsetting_hdmi</name>
    <message>
        <source>The current HDMI setting information is displayed on the screen.</source>
        <translation>현재 HDMI 설정 정보를 화면에 표시합니다.</translation>
    </message>
    <message>
        <source>HDMI Setting</source>
        <translation>HDMI 설정</translation>
    </message>
    <message>
        <source>MQA type</source>
        <translation>MQA 방식</translation>
    </message>
    <message>
        <source>Authenticator</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>디코더</translation>
    </message>
    <message>
        <source>PCM Resampling Frequency</source>
        <translation>PCM 리샘플링 주파수</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원음</translation>
    </message>
    <message>
        <source>44.1 Khz</source>
        <translation>44.1 Khz</translation>
    </message>
    <message>
        <source>48 Khz</source>
        <translation>48 Khz</translation>
    </message>
    <message>
        <source>88.2 Khz</source>
        <translation>88.2 Khz</translation>
    </message>
    <message>
        <source>96 Khz</source>
        <translation>96 Khz</translation>
    </message>
    <message>
        <source>176.4 Khz</source>
        <translation>176.4 Khz</translation>
    </message>
    <message>
        <source>192 Khz</source>
        <translation>192 Khz</translation>
    </message>
    <message>
        <source>DSD Mode</source>
        <translation>DSD 모드</translation>
    </message>
    <message>
        <source>DOP</source>
        <translation>DOP</translation>
    </message>
    <message>
        <source>PCM</source>
        <translation>PCM</translation>
    </message>
    <message>
        <source>Roon Volume Control</source>
        <translation>Roon 볼륨 조절</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>HDMI Passthrough</source>
        <translation>HDMI 패스스루</translation>
    </message>
    <message>
        <source>HDMI Passthrough Notice!!!</source>
        <translation>HDMI 패스스루 안내</translation>
    </message>
    <message>
        <source>It bypasses HD audio formats such as surround sound sources to
 the audio receiver through HDMI without decoding.</source>
        <translation>서라운드 음원 같은 HD 오디오 포맷을 디코딩하지 않고
 HDMI를 통해 오디오 리시버로 그대로 보냅니다.</translation>
    </message>
    <message>
        <source>MQA Replay Gain</source>
        <translation>MQA 리플레이 게인</translation>
    </message>
    <message>
        <source>HDMI MQA Replay Gain Notice!!!</source>
        <translation>HDMI MQA 리플레이 게인 안내</translation>
    </message>
    <message>
        <source>Activates Replay Gaon Control when playing MQA. 
Set the desired leveling value.
These values apply only to MQA sound sources.</source>
        <translation>MQA 재생 시 리플레이 게인 조절을 켭니다. 
원하는 레벨 값을 설정하세요.
이 값은 MQA 음원에만 적용됩니다.</translation>
    </message>
    <message>
        <source>Output Gain</source>
        <translation>출력 게인</translation>
    </message>
    <message>
        <source>HDMI Output Gain Notice!!!</source>
        <translation>HDMI 출력 게인 안내</translation>
    </message>
    <message>
        <source>Adjusts the Digital Output Gain. 
External receiver Or, if distortion occurs when connecting to a DAC, adjust the Output Gain value appropriately.</source>
        <translation>디지털 출력 게인을 조절합니다. 
외부 리시버나 DAC에 연결했을 때 왜곡이 생기면 출력 게인 값을 알맞게 조절하세요.</translation>
    </message>
</context>
<context>
    <name>Dialog::dialogsetting_interoutput_237</name>
    <message>
        <source>The current HDMI setting information is displayed on the screen.</source>
        <translation>현재 HDMI 설정 정보를 화면에 표시합니다.</translation>
    </message>
    <message>
        <source>OUTPUT Setting 1</source>
        <translation>출력 설정 1</translation>
    </message>
    <message>
        <source>MQA type</source>
        <translation>MQA 방식</translation>
    </message>
    <message>
        <source>Authenticator</source>
        <translation>인증</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>디코더</translation>
    </message>
    <message>
        <source>PCM Resampling Frequency</source>
        <translation>PCM 리샘플링 주파수</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원음</translation>
    </message>
    <message>
        <source>44.1 Khz</source>
        <translation>44.1 Khz</translation>
    </message>
    <message>
        <source>48 Khz</source>
        <translation>48 Khz</translation>
    </message>
    <message>
        <source>88.2 Khz</source>
        <translation>88.2 Khz</translation>
    </message>
    <message>
        <source>96 Khz</source>
        <translation>96 Khz</translation>
    </message>
    <message>
        <source>176.4 Khz</source>
        <translation>176.4 Khz</translation>
    </message>
    <message>
        <source>192 Khz</source>
        <translation>192 Khz</translation>
    </message>
    <message>
        <source>DSD Mode</source>
        <translation>DSD 모드</translation>
    </message>
    <message>
        <source>DOP</source>
        <translation>DOP</translation>
    </message>
    <message>
        <source>PCM</source>
        <translation>PCM</translation>
    </message>
    <message>
        <source>MQA Replay Gain</source>
        <translation>MQA 리플레이 게인</translation>
    </message>
    <message>
        <source>HDMI Output Gain Notice!!!</source>
        <translation>HDMI 출력 게인 안내</translation>
    </message>
    <message>
        <source>Adjusts the Digital Output Gain. 
External receiver Or, if distortion occurs when connecting to a DAC, adjust the Output Gain value appropriately.</source>
        <translation>디지털 출력 게인을 조절합니다. 
외부 리시버나 DAC에 연결했을 때 왜곡이 생기면 출력 게인 값을 알맞게 조절하세요.</translation>
    </message>
    <message>
        <source>I2S OUT (DVI)</source>
        <translation>I2S OUT (DVI)</translation>
    </message>
    <message>
        <source>javs Audio output B mode is selected.</source>
        <translation>javs 오디오 출력 B 모드를 선택했습니다.</translation>
    </message>
    <message>
        <source>javs Audio output A mode is selected.</source>
        <translation>javs 오디오 출력 A 모드를 선택했습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog::dialogsetting_opt</name>
    <message>
        <source>The current OPT setting information is displayed on the screen.</source>
        <translation>현재 OPT 설정 정보를 화면에 표시합니다.</translation>
    </message>
    <message>
        <source>OPT Setting</source>
        <translation>OPT 설정</translation>
    </message>
    <message>
        <source> %1bit</source>
        <translation> %1비트</translation>
    </message>
    <message>
        <source>MSB</source>
        <translation>MSB</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source> 32kHz</source>
        <translation> 32kHz</translation>
    </message>
    <message>
        <source> 44.1kHz</source>
        <translation> 44.1kHz</translation>
    </message>
    <message>
        <source> 48kHz</source>
        <translation> 48kHz</translation>
    </message>
    <message>
        <source> 88.2kHz</source>
        <translation> 88.2kHz</translation>
    </message>
    <message>
        <source> 96kHz</source>
        <translation> 96kHz</translation>
    </message>
</context>
<context>
    <name>Dialog::dialogsetting_output</name>
    <message>
        <source>OUTPUT Setting</source>
        <translation>출력 설정</translation>
    </message>
    <message>
        <source>Preout Level Setting</source>
        <translation>프리아웃 레벨 설정</translation>
    </message>
    <message>
        <source>MQA Replay Gain</source>
        <translation>MQA 리플레이 게인</translation>
    </message>
    <message>
        <source>HDMI MQA Replay Gain Notice!!!</source>
        <translation>HDMI MQA 리플레이 게인 안내</translation>
    </message>
    <message>
        <source>Activates Replay Gaon Control when playing MQA. 
Set the desired leveling value.
These values apply only to MQA sound sources.</source>
        <translation>MQA 재생 시 리플레이 게인 조절을 켭니다. 
원하는 레벨 값을 설정하세요.
이 값은 MQA 음원에만 적용됩니다.</translation>
    </message>
    <message>
        <source>DRC Mode</source>
        <translation>DRC 모드</translation>
    </message>
    <message>
        <source>Dynamic Range Control Notice!!!</source>
        <translation>다이내믹 레인지 컨트롤 안내</translation>
    </message>
    <message>
        <source>If the sound pressure level of the sound source is high and the volume is excessively adjusted, clipping may occur in the output signal. 

 When DRC mode is used, the output size is automatically adjusted to prevent clipping, resulting in a comfortable sound.</source>
        <translation>음원의 음압 레벨이 높은데 볼륨을 지나치게 올리면 출력 신호에 클리핑이 생길 수 있습니다. 

 DRC 모드를 사용하면 클리핑이 생기지 않도록 출력 크기가 자동으로 조절되어 편안한 소리를 들을 수 있습니다.</translation>
    </message>
    <message>
        <source>Volume Level Setting</source>
        <translation>볼륨 레벨 설정</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
</context>
<context>
    <name>Dialog::dialogsetting_output_237</name>
    <message>
        <source>OUTPUT Setting 2</source>
        <translation>출력 설정 2</translation>
    </message>
    <message>
        <source>Preout(XLR) Level Setting</source>
        <translation>프리아웃(XLR) 레벨 설정</translation>
    </message>
</context>
<context>
    <name>DialogConfirm</name>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogWakeUp</name>
    <message>
        <source>Power On</source>
        <translation>전원 켜기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DownloadProgress</name>
    <message>
        <source>DB is being updated.</source>
        <translation>DB를 업데이트하고 있습니다.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
</context>
<context>
    <name>EditListChecks</name>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>FrameLirkTube</name>
    <message>
        <source>View Count</source>
        <translation>조회수</translation>
    </message>
    <message>
        <source>Unable to change the Favorites setting.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FrameMusicArtist</name>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>FrameMusicComposer</name>
    <message>
        <source>song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>FrameMusicGenre</name>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>FrameVideo</name>
    <message>
        <source>Video Information is temporarily unavailable.</source>
        <translation>비디오 정보를 잠시 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FriendProfileItem</name>
    <message>
        <source>Unconnect</source>
        <translation>친구 끊기</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>친구 신청</translation>
    </message>
    <message>
        <source>Friend Request sent.</source>
        <translation>친구 신청을 보냈습니다.</translation>
    </message>
    <message>
        <source>Friend Request canceled.</source>
        <translation>친구 신청을 취소했습니다.</translation>
    </message>
    <message>
        <source>The person has accepted your friend request.</source>
        <translation>상대방이 친구 신청을 수락했습니다.</translation>
    </message>
    <message>
        <source>The person has denied your friend request.</source>
        <translation>상대방이 친구 신청을 거절했습니다.</translation>
    </message>
    <message>
        <source>You have canceled a friend.</source>
        <translation>친구를 끊었습니다.</translation>
    </message>
</context>
<context>
    <name>FullScreenItemActions</name>
    <message>
        <source>Added to Playlist.</source>
        <translation>플레이리스트에 추가했습니다.</translation>
    </message>
    <message>
        <source>Unable to add to Playlist.</source>
        <translation>플레이리스트에 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FullScreenItemState</name>
    <message>
        <source>Unable to change the Favorites setting.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot change the star rating.</source>
        <translation>별점을 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FullScreenRelatedContent</name>
    <message>
        <source>Unable to change the Favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Loin is required.</source>
        <translation>로그인이 필요합니다.</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>조회수</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>회</translation>
    </message>
    <message>
        <source>Unable to change the Favorites setting.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>GenreInfo</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>HomeMain</name>
    <message>
        <source>LIRK equipmemnt connection failure</source>
        <translation>LIRK 기기 연결 실패</translation>
    </message>
    <message>
        <source>Plase activate the network connection of the purchased LIRK device.</source>
        <translation>구입한 LIRK 기기의 네트워크 연결을 켜 주세요.</translation>
    </message>
    <message>
        <source>DB download complete.</source>
        <translation>DB 다운로드를 마쳤습니다.</translation>
    </message>
    <message>
        <source>DB download failed.</source>
        <translation>DB 다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>The device&apos;s media database would take more than %1 MB on this PC once converted, so it was not taken. The library stays as it was.</source>
        <translation>기기의 미디어 데이터베이스를 변환하면 이 PC에서 %1 MB를 넘게 차지하게 되어 가져오지 않았습니다. 라이브러리는 이전 그대로 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>IntroRegister</name>
    <message>
        <source>Register LIRK</source>
        <translation>LIRK 등록</translation>
    </message>
    <message>
        <source>Pease select LIRK.</source>
        <translation>LIRK를 선택해 주세요.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Please select a LIRK device.</source>
        <translation>LIRK 기기를 선택해 주세요.</translation>
    </message>
    <message>
        <source>LIRK device connection failed.</source>
        <translation>LIRK 기기에 연결하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>IntroWelcome</name>
    <message>
        <source>Welcome to DADORududiz.</source>
        <translation>DADORududiz에 오신 것을 환영합니다.</translation>
    </message>
    <message>
        <source>With DADORududiz, you can easily</source>
        <translation>DADORududiz와 함께라면 손쉽게</translation>
    </message>
    <message>
        <source>You can browse, manage and stream your music.</source>
        <translation>음악을 둘러보고, 관리하고, 스트리밍할 수 있습니다.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>시작</translation>
    </message>
</context>
<context>
    <name>IntroWifi</name>
    <message>
        <source>Connecting to the Internet</source>
        <translation>인터넷 연결</translation>
    </message>
    <message>
        <source>LIRK products are used together with this application.</source>
        <translation>LIRK 제품은 이 애플리케이션과 함께 사용합니다.</translation>
    </message>
    <message>
        <source>Plaese connect to the same network.</source>
        <translation>같은 네트워크에 연결해 주세요.</translation>
    </message>
    <message>
        <source>next</source>
        <translation>다음</translation>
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
        <translation>LirkHome</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
<context>
    <name>LirkTubeExplore</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>No songs appearing in playlists</source>
        <translation>플레이리스트에 곡이 없습니다</translation>
    </message>
</context>
<context>
    <name>LirkTubeHome</name>
    <message>
        <source>Recent Played in LirkTube</source>
        <translation>LirkTube 최근 재생</translation>
    </message>
    <message>
        <source>No recently Played in LirkTube</source>
        <translation>LirkTube에서 최근 재생한 항목이 없습니다</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>There is no my playlist</source>
        <translation>내 플레이리스트가 없습니다</translation>
    </message>
    <message>
        <source>Friends Playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>There is no Friends Playlist.</source>
        <translation>친구 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>LirkTube Best</source>
        <translation>LirkTube 베스트</translation>
    </message>
    <message>
        <source>Device connection is required.</source>
        <translation>기기 연결이 필요합니다.</translation>
    </message>
    <message>
        <source>Lirk Cafe Recommended Music</source>
        <translation>Lirk Cafe 추천 음악</translation>
    </message>
    <message>
        <source>No recommended list on LirkTube.</source>
        <translation>LirkTube 추천 목록이 없습니다.</translation>
    </message>
    <message>
        <source>You can use it after Login</source>
        <translation>로그인 후 이용할 수 있습니다</translation>
    </message>
    <message>
        <source>You can use it after Login.</source>
        <translation>로그인 후 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Gathering Information</source>
        <translation>정보를 가져오는 중</translation>
    </message>
    <message>
        <source>No recently Played List</source>
        <translation>최근 재생한 항목이 없습니다</translation>
    </message>
    <message>
        <source>Unable to verify LirkTube Best Information.</source>
        <translation>LirkTube 베스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no LirkTube Best.</source>
        <translation>LirkTube 베스트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>LirkTubeHomeSection</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Unable to verify My Friends Playlist Information.</source>
        <translation>친구 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no Friends Playlist.</source>
        <translation>친구 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to verify My Playlist Information.</source>
        <translation>내 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no My Playlist.</source>
        <translation>내 플레이리스트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>LirkTubeMain</name>
    <message>
        <source>LirkTube</source>
        <translation>LirkTube</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>My collection</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Please enter at least two letters for the search word.</source>
        <translation>검색어를 두 글자 이상 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>LirkTube_Channel</name>
    <message>
        <source>Play All</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Unable to load the channel.</source>
        <translation>채널을 불러올 수 없습니다.</translation>
    </message>
    <message>
        <source>Subscribed</source>
        <translation>구독 중</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Unable to change subscription information.</source>
        <translation>구독 정보를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no video to play.</source>
        <translation>재생할 비디오가 없습니다.</translation>
    </message>
</context>
<context>
    <name>LirkTube_Collection</name>
    <message>
        <source>Track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>There is no favorite video on LirkTube.</source>
        <translation>LirkTube에 좋아요 한 비디오가 없습니다.</translation>
    </message>
    <message>
        <source>My Playlist</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>There is no My Playlist.</source>
        <translation>내 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Friends Playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>There is no Friends Playlist</source>
        <translation>친구 플레이리스트가 없습니다</translation>
    </message>
    <message>
        <source>You can use various services through Login.</source>
        <translation>로그인하면 다양한 서비스를 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>You can use it after login.</source>
        <translation>로그인 후 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Gathering Information</source>
        <translation>정보를 가져오는 중</translation>
    </message>
</context>
<context>
    <name>LirkTube_PlayList</name>
    <message>
        <source>Play All</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>전체 공개</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>친구 공개</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>조회수</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>회</translation>
    </message>
    <message>
        <source>Unable to change the Favorites setting.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to change the score.</source>
        <translation>별점을 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LirkTube_Search</name>
    <message>
        <source>No results found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>views</source>
        <translation>조회수</translation>
    </message>
</context>
<context>
    <name>LirkTube_Subscription</name>
    <message>
        <source>No subscription list found.</source>
        <translation>구독 목록이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to get the subscription list.</source>
        <translation>구독 목록을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your subscription?</source>
        <translation>구독을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to change subscription information.</source>
        <translation>구독 정보를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LirkTube_ViewAll</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>셔플 재생</translation>
    </message>
</context>
<context>
    <name>LirkTube_ViewAllDetail</name>
    <message>
        <source>No songs appearing in Playlists</source>
        <translation>플레이리스트에 곡이 없습니다</translation>
    </message>
</context>
<context>
    <name>LoginNotice</name>
    <message>
        <source>You can use various services through Login.</source>
        <translation>로그인하면 다양한 서비스를 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>MediaFileTree</name>
    <message>
        <source>Play All</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>There is no file to play.</source>
        <translation>재생할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Unable to change the Favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>It cannot be added to the playlist.</source>
        <translation>플레이리스트에 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MetaInfo</name>
    <message>
        <source>Album name</source>
        <translation>앨범 이름</translation>
    </message>
    <message>
        <source>title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>composer</source>
        <translation>작곡가</translation>
    </message>
    <message>
        <source>Meta information editing</source>
        <translation>메타 정보 편집</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Image change</source>
        <translation>이미지 변경</translation>
    </message>
    <message>
        <source>Editing the track information is not available.</source>
        <translation>곡 정보를 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>Changing the cover is not available.</source>
        <translation>커버를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MusicCategory</name>
    <message>
        <source>recently order</source>
        <translation>최근 순</translation>
    </message>
    <message>
        <source>favorite order</source>
        <translation>좋아요 순</translation>
    </message>
    <message>
        <source>name order</source>
        <translation>이름 순</translation>
    </message>
    <message>
        <source>artist order</source>
        <translation>아티스트 순</translation>
    </message>
    <message>
        <source>Full song</source>
        <translation>전체 곡</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>composer</source>
        <translation>작곡가</translation>
    </message>
</context>
<context>
    <name>MusicCollection</name>
    <message>
        <source>My playlist</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>There is no My Playlist.</source>
        <translation>내 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>There is no friend playlist.</source>
        <translation>친구 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>You can use various services by logging in.</source>
        <translation>로그인하면 다양한 서비스를 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>It is available after login.</source>
        <translation>로그인 후 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Retrieving information.</source>
        <translation>정보를 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>I can&apos;t check my friend&apos;s playlist information.</source>
        <translation>친구 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>My playlist information cannot be checked.</source>
        <translation>내 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MusicFolder_Colud</name>
    <message>
        <source>Add cloud</source>
        <translation>클라우드 추가</translation>
    </message>
    <message>
        <source>API verification required</source>
        <translation>API 인증이 필요합니다</translation>
    </message>
    <message>
        <source>Cloud deletion</source>
        <translation>클라우드 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MusicFolder_EditFavor</name>
    <message>
        <source>Delete Favorite Folder</source>
        <translation>즐겨찾기 폴더 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MusicFolder_USB</name>
    <message>
        <source>network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Add network folder</source>
        <translation>네트워크 폴더 추가</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>클라우드</translation>
    </message>
    <message>
        <source>Could not connect to network folder.</source>
        <translation>네트워크 폴더에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete network folder</source>
        <translation>네트워크 폴더 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please check the network status.</source>
        <translation>네트워크 상태를 확인해 주세요.</translation>
    </message>
</context>
<context>
    <name>MusicFolder_USBFileList</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>You cannot change your favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no file to play.</source>
        <translation>재생할 파일이 없습니다.</translation>
    </message>
    <message>
        <source>You cannot add playlists.</source>
        <translation>플레이리스트에 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MusicHome</name>
    <message>
        <source>Recently played album</source>
        <translation>최근 재생한 앨범</translation>
    </message>
    <message>
        <source>Device connection is required.</source>
        <translation>기기 연결이 필요합니다.</translation>
    </message>
    <message>
        <source>Recently added albums</source>
        <translation>최근 추가된 앨범</translation>
    </message>
    <message>
        <source>There are no recently added albums.</source>
        <translation>최근 추가된 앨범이 없습니다.</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>There is no My Playlist.</source>
        <translation>내 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>There is no friend playlist.</source>
        <translation>친구 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Recommended Artist</source>
        <translation>추천 아티스트</translation>
    </message>
    <message>
        <source>There are no recommended artists.</source>
        <translation>추천 아티스트가 없습니다.</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>It is available after login.</source>
        <translation>로그인 후 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Retrieving information.</source>
        <translation>정보를 가져오는 중입니다.</translation>
    </message>
    <message>
        <source>You cannot check the recently played album information.</source>
        <translation>최근 재생한 앨범 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>There are no recently played albums.</source>
        <translation>최근 재생한 앨범이 없습니다.</translation>
    </message>
    <message>
        <source>I can&apos;t check my friend&apos;s playlist information.</source>
        <translation>친구 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>My playlist information cannot be checked.</source>
        <translation>내 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MusicLibraryFilter</name>
    <message>
        <source>all</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>LosslessPCM</source>
        <translation>LosslessPCM</translation>
    </message>
    <message>
        <source>Recently</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Artist,Release date</source>
        <translation>아티스트, 발매일</translation>
    </message>
    <message>
        <source>Year(Ascending)</source>
        <translation>연도(오름차순)</translation>
    </message>
    <message>
        <source>Year(Descending)</source>
        <translation>연도(내림차순)</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>Bit depth</source>
        <translation>비트 심도</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>샘플링</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>별점</translation>
    </message>
</context>
<context>
    <name>MusicList_CollectionTrack</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>There is no track to play.</source>
        <translation>재생할 곡이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MusicMain</name>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Classification</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>My collection</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Meta Info</source>
        <translation>메타 정보</translation>
    </message>
    <message>
        <source>Favorite Edit</source>
        <translation>즐겨찾기 편집</translation>
    </message>
    <message>
        <source>Recently played album</source>
        <translation>최근 재생한 앨범</translation>
    </message>
    <message>
        <source>Recently added albums</source>
        <translation>최근 추가된 앨범</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>Recommended Artist</source>
        <translation>추천 아티스트</translation>
    </message>
    <message>
        <source>track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Please enter at least 2 characters for the search term.</source>
        <translation>검색어를 두 글자 이상 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>MusicSearch</name>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>Musice_playlist</name>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>All open</source>
        <translation>전체 공개</translation>
    </message>
    <message>
        <source>Friends open</source>
        <translation>친구 공개</translation>
    </message>
    <message>
        <source>You cannot change your favorite settings.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot change your favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot change the star rating.</source>
        <translation>별점을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no track to play.</source>
        <translation>재생할 곡이 없습니다.</translation>
    </message>
</context>
<context>
    <name>MyPageEditForm</name>
    <message>
        <source>Edit My Info</source>
        <translation>내 정보 수정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Check duplicates</source>
        <translation>중복 확인</translation>
    </message>
    <message>
        <source>Change your nickname (Upto 10 Characters)</source>
        <translation>닉네임 변경 (최대 10자)</translation>
    </message>
    <message>
        <source>Change Introduction (Upto 60 Characters)</source>
        <translation>소개 변경 (최대 60자)</translation>
    </message>
    <message>
        <source>Photo registration (You can register up to 10 photos.)</source>
        <translation>사진 등록 (최대 10장까지 등록할 수 있습니다.)</translation>
    </message>
    <message>
        <source>Please enter a new password.</source>
        <translation>새 비밀번호를 입력해 주세요.</translation>
    </message>
    <message>
        <source>Personal information management (cancellation or recovery of deleted accounts is not possible.)</source>
        <translation>개인정보 관리 (탈퇴한 계정은 취소하거나 복구할 수 없습니다.)</translation>
    </message>
    <message>
        <source>Delete your account</source>
        <translation>회원 탈퇴</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
</context>
<context>
    <name>MyPagePlaylistSection</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
</context>
<context>
    <name>MyPhotoEdit</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>NetDriveProcess</name>
    <message>
        <source>The network drive command could not be started.</source>
        <translation>네트워크 드라이브 명령을 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NetDriveUnavailable</name>
    <message>
        <source>Attaching a network share is not available on this system.</source>
        <translation>이 시스템에서는 네트워크 공유를 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NoData_Widget</name>
    <message>
        <source>No data available.</source>
        <translation>데이터가 없습니다.</translation>
    </message>
    <message>
        <source>No filtering options available to select.</source>
        <translation>선택할 수 있는 필터 옵션이 없습니다.</translation>
    </message>
    <message>
        <source>No track information.</source>
        <translation>곡 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No album information.</source>
        <translation>앨범 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No artist information.</source>
        <translation>아티스트 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No music PD album information.</source>
        <translation>뮤직PD 앨범 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No Information on My Album.</source>
        <translation>내 앨범 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No video Info.</source>
        <translation>비디오 정보가 없습니다.</translation>
    </message>
    <message>
        <source>No Playlist info.</source>
        <translation>플레이리스트 정보가 없습니다.</translation>
    </message>
</context>
<context>
    <name>OptMorePopup</name>
    <message>
        <source>Play Now</source>
        <translation>바로 재생</translation>
    </message>
    <message>
        <source>Add to a Playlist</source>
        <translation>플레이리스트에 추가</translation>
    </message>
    <message>
        <source>Meta Info</source>
        <translation>메타 정보</translation>
    </message>
    <message>
        <source>Go to Artist</source>
        <translation>아티스트로 이동</translation>
    </message>
    <message>
        <source>Go to Album</source>
        <translation>앨범으로 이동</translation>
    </message>
    <message>
        <source>Go to Playlist</source>
        <translation>플레이리스트로 이동</translation>
    </message>
    <message>
        <source>Go to Video</source>
        <translation>비디오로 이동</translation>
    </message>
    <message>
        <source>File Info</source>
        <translation>파일 정보</translation>
    </message>
    <message>
        <source>Select Multiple items</source>
        <translation>여러 항목 선택</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Subscribe Info</source>
        <translation>구독 정보</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>Delete Favorites</source>
        <translation>좋아요 취소</translation>
    </message>
    <message>
        <source>Add to end of Queue</source>
        <translation>재생 대기열 끝에 추가</translation>
    </message>
    <message>
        <source>Empty Play Queue and Add a song</source>
        <translation>재생 대기열을 비우고 추가</translation>
    </message>
    <message>
        <source>Add Next to be queued up after the current song</source>
        <translation>현재 곡 다음에 추가</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>여기부터 재생</translation>
    </message>
    <message>
        <source>Empty Play Queue and Play from here</source>
        <translation>재생 대기열을 비우고 여기부터 재생</translation>
    </message>
    <message>
        <source>Add to end of Queue from here</source>
        <translation>여기부터 재생 대기열 끝에 추가</translation>
    </message>
    <message>
        <source>Add a song to end of Queue </source>
        <translation>재생 대기열 끝에 곡 추가 </translation>
    </message>
    <message>
        <source>To start a Play Queue, add a track</source>
        <translation>곡을 추가해 재생 대기열을 시작하세요</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <comment>sub-menu of the play queue actions</comment>
        <translation>재생 대기열에 추가</translation>
    </message>
</context>
<context>
    <name>OptionPopup</name>
    <message>
        <source>Play Now</source>
        <translation>바로 재생</translation>
    </message>
    <message>
        <source>Add to a Playlist</source>
        <translation>플레이리스트에 추가</translation>
    </message>
    <message>
        <source>Meta Info</source>
        <translation>메타 정보</translation>
    </message>
    <message>
        <source>Go to Artist</source>
        <translation>아티스트로 이동</translation>
    </message>
    <message>
        <source>Go to Album</source>
        <translation>앨범으로 이동</translation>
    </message>
    <message>
        <source>Go to PlayList</source>
        <translation>플레이리스트로 이동</translation>
    </message>
    <message>
        <source>Subscribe Info</source>
        <translation>구독 정보</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add to end of Queue</source>
        <translation>재생 대기열 끝에 추가</translation>
    </message>
    <message>
        <source>Empty Play Queue and Add a song</source>
        <translation>재생 대기열을 비우고 추가</translation>
    </message>
    <message>
        <source>Add Next to be queued up after the current song</source>
        <translation>현재 곡 다음에 추가</translation>
    </message>
    <message>
        <source>Play from here</source>
        <translation>여기부터 재생</translation>
    </message>
    <message>
        <source>Empty Queue and Play from here</source>
        <translation>재생 대기열을 비우고 여기부터 재생</translation>
    </message>
    <message>
        <source>Add to end of Queue from here</source>
        <translation>여기부터 재생 대기열 끝에 추가</translation>
    </message>
    <message>
        <source>OptionPopup 의 [바로 듣기] 미구현... </source>
        <translation>이 항목은 [바로 재생]을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>OptionPopup 의 [큐 끝에 추가] 미구현...</source>
        <translation>이 항목은 [재생 대기열 끝에 추가]를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>OptionPopup 의 [큐 비우고 추가] 미구현...</source>
        <translation>이 항목은 [재생 대기열을 비우고 추가]를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>OptionPopup 의 [현재 재생곡 다음추가] 미구현...</source>
        <translation>이 항목은 [현재 곡 다음에 추가]를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>OptionPopup 의 [여기부터 재생] 미구현...</source>
        <translation>이 항목은 [여기부터 재생]을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>OptionPopup 의 [큐 비우고 여기부터 재생] 미구현...</source>
        <translation>이 항목은 [재생 대기열을 비우고 여기부터 재생]을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>OptionPopup 의 [여기부터 큐 끝에 추가] 미구현...</source>
        <translation>이 항목은 [여기부터 재생 대기열 끝에 추가]를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>There are no tracks to play.</source>
        <translation>재생할 곡이 없습니다.</translation>
    </message>
    <message>
        <source>Add a Playlist</source>
        <comment>sub-menu of the play queue actions</comment>
        <translation>재생 대기열에 추가</translation>
    </message>
</context>
<context>
    <name>OptionPopupVideoDisplay</name>
    <message>
        <source>Best fit</source>
        <translation>화면에 맞춤</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
</context>
<context>
    <name>PlayFullScreenRelation</name>
    <message>
        <source>Associated content</source>
        <translation>관련 콘텐츠</translation>
    </message>
    <message>
        <source>The selected playlist is empty.</source>
        <comment>the play queue is empty</comment>
        <translation>재생 대기열이 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>PodCastMain</name>
    <message>
        <source>Podcast</source>
        <translation>팟캐스트</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>인기</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>SUBSCRIBE</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Please enter at least two letters for the search word.</source>
        <translation>검색어를 두 글자 이상 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>Podcast_Channel</name>
    <message>
        <source>Content cannot be played.</source>
        <translation>콘텐츠를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>Subscription information cannot be verified.</source>
        <translation>구독 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Subscription information cannot be changed.</source>
        <translation>구독 정보를 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Subscribing</source>
        <translation>구독 중</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
</context>
<context>
    <name>Podcast_Search</name>
    <message>
        <source>No results were found for your search.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>Podcast_Subscription</name>
    <message>
        <source>There is no subscription list.</source>
        <translation>구독 목록이 없습니다.</translation>
    </message>
    <message>
        <source>You cannot cancel your subscription.</source>
        <translation>구독을 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not get subscription list.</source>
        <translation>구독 목록을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>subscribe</source>
        <translation>구독</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel your subscription?</source>
        <translation>구독을 취소하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Proc_AddLirktubeInPlayList</name>
    <message>
        <source>Unable to add to Playlist.</source>
        <translation>플레이리스트에 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Proc_AddTackInPlayList</name>
    <message>
        <source>It cannot be added to the playlist.</source>
        <translation>플레이리스트에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>You cannot create a playlist.</source>
        <translation>플레이리스트를 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Proc_TrackRowFavorites</name>
    <message>
        <source>You cannot change your favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You cannot add playlists.</source>
        <translation>플레이리스트에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The More option is not available.</source>
        <translation>더보기 옵션을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>login</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>QueuePlayList</name>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Playlist</source>
        <comment>title of the play queue panel</comment>
        <translation>재생 대기열</translation>
    </message>
</context>
<context>
    <name>RadioCountry</name>
    <message>
        <source>KOREA</source>
        <translation>한국</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>미국</translation>
    </message>
    <message>
        <source>JAPAN</source>
        <translation>일본</translation>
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
    <name>RadioEdit</name>
    <message>
        <source>Select All</source>
        <translation>전체 선택</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>채널 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the channel?</source>
        <translation>채널을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected channel?</source>
        <translation>선택한 채널을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to delete the channel.</source>
        <translation>채널을 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RadioMain</name>
    <message>
        <source>Radio</source>
        <translation>라디오</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>UserChannel</source>
        <translation>사용자 채널</translation>
    </message>
    <message>
        <source>Please enter at least 2 characters for the search term.</source>
        <translation>검색어를 두 글자 이상 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>RadioPage</name>
    <message>
        <source>Unable to change the favourite channel.</source>
        <translation>채널의 좋아요를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>RadioSearch</name>
    <message>
        <source>No results found.</source>
        <translation>검색 결과가 없습니다.</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>RadioTopControl</name>
    <message>
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message>
        <source>Add Broadcast Channel</source>
        <translation>방송 채널 추가</translation>
    </message>
</context>
<context>
    <name>RadioUser</name>
    <message>
        <source>Edit Channel</source>
        <translation>채널 편집</translation>
    </message>
</context>
<context>
    <name>RemoteWidget</name>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>Power On or Power Off</source>
        <translation>전원 켜기/끄기</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>choose Screen</source>
        <translation>화면 선택</translation>
    </message>
    <message>
        <source>VU Mode</source>
        <translation>VU 모드</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>choose Previous</source>
        <translation>이전 선택</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>재부팅</translation>
    </message>
    <message>
        <source>choose Reboot</source>
        <translation>재부팅 선택</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>choose LIRK Home</source>
        <translation>LIRK 홈 선택</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>choose Clock</source>
        <translation>시계 선택</translation>
    </message>
    <message>
        <source>choose previous song</source>
        <translation>이전 곡 선택</translation>
    </message>
    <message>
        <source>choose Play/Pause</source>
        <translation>재생/일시정지 선택</translation>
    </message>
    <message>
        <source>choose Next song</source>
        <translation>다음 곡 선택</translation>
    </message>
    <message>
        <source>External Input</source>
        <translation>외부 입력</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>DLNA</source>
        <translation>DLNA</translation>
    </message>
    <message>
        <source>DLNA service is restarting.</source>
        <translation>DLNA 서비스를 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Airplay service will restart after a while.</source>
        <translation>잠시 후 AirPlay 서비스가 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>You have selelcted mute.</source>
        <translation>음소거를 선택했습니다.</translation>
    </message>
    <message>
        <source>Connected device</source>
        <translation>연결된 기기</translation>
    </message>
    <message>
        <source>There are no devices connected.</source>
        <translation>연결된 기기가 없습니다.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Not supported in current mode.</source>
        <translation>현재 모드에서는 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>SearchDeviceWidget</name>
    <message>
        <source>Connectable Device</source>
        <translation>연결할 수 있는 기기</translation>
    </message>
    <message>
        <source>Search IP</source>
        <translation>IP 검색</translation>
    </message>
    <message>
        <source>Click the search icon to search the device IP.</source>
        <translation>검색 아이콘을 누르면 기기 IP를 검색합니다.</translation>
    </message>
    <message>
        <source>IP address is incorrect.</source>
        <translation>IP 주소가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Device not found.</source>
        <translation>기기를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Looking for a device.</source>
        <translation>기기를 찾고 있습니다.</translation>
    </message>
</context>
<context>
    <name>SectionBottom</name>
    <message>
        <source>The selected playlist is empty.</source>
        <comment>the play queue is empty</comment>
        <translation>재생 대기열이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Power Standby</source>
        <translation>전원 대기</translation>
    </message>
    <message>
        <source>LIRK is standby mode.
Turn on the device.</source>
        <translation>LIRK가 대기 모드입니다.
기기를 켜 주세요.</translation>
    </message>
    <message>
        <source>Connected Device</source>
        <translation>연결된 기기</translation>
    </message>
</context>
<context>
    <name>SectionLeft</name>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>라디오</translation>
    </message>
    <message>
        <source>Lirk Tube</source>
        <translation>Lirk Tube</translation>
    </message>
    <message>
        <source>Podcast</source>
        <translation>팟캐스트</translation>
    </message>
    <message>
        <source>TIDAL</source>
        <translation>TIDAL</translation>
    </message>
    <message>
        <source>Bugs</source>
        <translation>Bugs</translation>
    </message>
    <message>
        <source>Qobuz</source>
        <translation>Qobuz</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>My Playlist</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>Friend playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>Logging in to the QOBUZ service.</source>
        <translation>QOBUZ 서비스에 로그인하고 있습니다.</translation>
    </message>
    <message>
        <source>Logging in to the TIDAL service.</source>
        <translation>TIDAL 서비스에 로그인하고 있습니다.</translation>
    </message>
    <message>
        <source>Friend Playlist</source>
        <translation>친구 플레이리스트</translation>
    </message>
    <message>
        <source>My</source>
        <translation>MY</translation>
    </message>
    <message>
        <source>friend</source>
        <translation>친구</translation>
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
        <source>Search for friends by nickname.</source>
        <translation>닉네임으로 친구를 검색하세요.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Recommended Friends</source>
        <translation>추천 친구</translation>
    </message>
</context>
<context>
    <name>SettingHDMI</name>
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
        <source>Currently, only LIRK468 and DE237 are in service for setting function.</source>
        <translation>현재 설정 기능은 LIRK468과 DE237만 지원합니다.</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>OUTPUT</source>
        <translation>출력</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Unconnected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>You have choosen USB.</source>
        <translation>USB를 선택했습니다.</translation>
    </message>
    <message>
        <source>The device did not take the USB DAC.</source>
        <translation>기기가 USB DAC를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>The USB output could not be changed.</source>
        <translation>USB 출력을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>usb Output is selected.</source>
        <translation>USB 출력을 선택했습니다.</translation>
    </message>
    <message>
        <source>Internal Mode</source>
        <translation>내부 모드</translation>
    </message>
    <message>
        <source>Would you like to set it to COAX_OUT mode?</source>
        <translation>COAX_OUT 모드로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to set it to Internal mode?</source>
        <translation>내부 모드로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to set it to amp mode?</source>
        <translation>앰프 모드로 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to disable current usb output mode?</source>
        <translation>현재 USB 출력 모드를 끄시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to enable usb dac output mode?</source>
        <translation>USB DAC 출력 모드를 켜시겠습니까?</translation>
    </message>
    <message>
        <source>USB DAC</source>
        <translation>USB DAC</translation>
    </message>
    <message>
        <source>You didn&apos;t find the USB DAC.</source>
        <translation>USB DAC를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Would you like to set it to opt output mode?</source>
        <translation>OPT 출력 모드로 설정하시겠습니까?</translation>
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
    <message>
        <source>Korea</source>
        <comment>the Korean language</comment>
        <translation>한국어</translation>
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
        <source>Music Playlist</source>
        <translation>음악 플레이리스트</translation>
    </message>
    <message>
        <source>There is no Music Playlist.</source>
        <translation>음악 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>LirkTube Playlist</source>
        <translation>LirkTube 플레이리스트</translation>
    </message>
    <message>
        <source>There is no LirkTube Playlist.</source>
        <translation>LirkTube 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Gathering Information</source>
        <translation>정보를 가져오는 중</translation>
    </message>
    <message>
        <source>The music playlist information could not be verified.</source>
        <translation>음악 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no music playlist.</source>
        <translation>음악 플레이리스트가 없습니다.</translation>
    </message>
    <message>
        <source>Unable to verify the LirkTube playlist information.</source>
        <translation>LirkTube 플레이리스트 정보를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to log out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message>
        <source>This nickname is already in use.</source>
        <translation>이미 사용 중인 닉네임입니다.</translation>
    </message>
    <message>
        <source>please check your nickname.</source>
        <translation>닉네임을 확인해 주세요.</translation>
    </message>
    <message>
        <source>Please try again.(SMCN)</source>
        <translation>다시 시도해 주세요.(SMCN)</translation>
    </message>
    <message>
        <source>The nickname is available to use.</source>
        <translation>사용할 수 있는 닉네임입니다.</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please try again.(SMDP)</source>
        <translation>다시 시도해 주세요.(SMDP)</translation>
    </message>
    <message>
        <source>Are you sure you want to delete your account?</source>
        <translation>회원 탈퇴하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>SettingTimer</name>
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
        <translation>VU 설정</translation>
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
        <translation>Spotify</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
<context>
    <name>VideoDetail</name>
    <message>
        <source>Play All</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle Play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>EA Video</source>
        <translation>개 비디오</translation>
    </message>
</context>
<context>
    <name>VideoMain</name>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Please enter at least two letters for the search word.</source>
        <translation>검색어를 두 글자 이상 입력해 주세요.</translation>
    </message>
</context>
<context>
    <name>VideoSearch</name>
    <message>
        <source>No results found</source>
        <translation>검색 결과가 없습니다</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>VolumnControl</name>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
</context>
<context>
    <name>WebPageNotice</name>
    <message>
        <source>Web pages cannot be shown while the application runs as root. Please start the application as a normal user, or start it with QTWEBENGINE_DISABLE_SANDBOX=1 set to show web pages without the web engine&apos;s sandbox.</source>
        <translation>애플리케이션이 root 권한으로 실행 중이라 웹 페이지를 표시할 수 없습니다. 일반 사용자로 애플리케이션을 시작하거나, 웹 엔진의 샌드박스 없이 웹 페이지를 표시하려면 QTWEBENGINE_DISABLE_SANDBOX=1을 설정한 채로 시작해 주세요.</translation>
    </message>
</context>
<context>
    <name>bugs::AbstractBugsMusicTabs</name>
    <message>
        <source>track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>K-POP</source>
        <translation>K-POP</translation>
    </message>
    <message>
        <source>POP</source>
        <translation>POP</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>bugs::AbstractBugsSubWidget</name>
    <message>
        <source>You can use various services by logging in.</source>
        <translation>로그인하면 다양한 서비스를 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>You have successfully logged in to the Bugs service.</source>
        <translation>Bugs 서비스에 로그인했습니다.</translation>
    </message>
    <message>
        <source>Play all</source>
        <translation>전체 재생</translation>
    </message>
    <message>
        <source>Shuffle play</source>
        <translation>셔플 재생</translation>
    </message>
    <message>
        <source>      Bugs account login required.      </source>
        <translation>      Bugs 계정으로 로그인해야 합니다.      </translation>
    </message>
    <message>
        <source>The like could not be changed. Please try again.</source>
        <translation>좋아요를 변경하지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>bugs::BugsArtistDetail</name>
    <message>
        <source>tracks</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Join / Compilation album</source>
        <translation>참여/컴필레이션 앨범</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Participation/Configuration Album</source>
        <translation>참여/구성 앨범</translation>
    </message>
</context>
<context>
    <name>bugs::BugsExplore</name>
    <message>
        <source>Popular Music PD Album</source>
        <translation>인기 뮤직PD 앨범</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Latest Music PD Album</source>
        <translation>최신 뮤직PD 앨범</translation>
    </message>
    <message>
        <source>Genre/Theme</source>
        <translation>장르/테마</translation>
    </message>
</context>
<context>
    <name>bugs::BugsHome</name>
    <message>
        <source>New Music</source>
        <translation>최신 음악</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Bugs Chart</source>
        <translation>Bugs 차트</translation>
    </message>
</context>
<context>
    <name>bugs::BugsMain</name>
    <message>
        <source>Bugs</source>
        <translation>Bugs</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>My collection</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>bugs::BugsMusicChart</name>
    <message>
        <source>Bugs Chart</source>
        <translation>Bugs 차트</translation>
    </message>
    <message>
        <source>all Genre</source>
        <translation>전체 장르</translation>
    </message>
</context>
<context>
    <name>bugs::BugsMusicRecently</name>
    <message>
        <source>New Music</source>
        <translation>최신 음악</translation>
    </message>
</context>
<context>
    <name>bugs::BugsMyCollection</name>
    <message>
        <source>Favorite music</source>
        <translation>좋아요 한 음악</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Recently played song</source>
        <translation>최근 들은 곡</translation>
    </message>
    <message>
        <source>Mostly played song</source>
        <translation>많이 들은 곡</translation>
    </message>
    <message>
        <source>My album</source>
        <translation>내 앨범</translation>
    </message>
</context>
<context>
    <name>bugs::BugsMyLikeMusic</name>
    <message>
        <source>Favorite music</source>
        <translation>좋아요 한 음악</translation>
    </message>
    <message>
        <source>track</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>music PD album</source>
        <translation>뮤직PD 앨범</translation>
    </message>
    <message>
        <source>Recently favorite</source>
        <translation>최근 좋아요 순</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>가나다순</translation>
    </message>
    <message>
        <source>sorting</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSearchAlbumAll</name>
    <message>
        <source>Serach Results - Album</source>
        <translation>검색 결과 - 앨범</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSearchArtistAll</name>
    <message>
        <source>Search Result - Artist</source>
        <translation>검색 결과 - 아티스트</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSearchMain</name>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>MusicPDAlbum</source>
        <translation>뮤직PD 앨범</translation>
    </message>
    <message>
        <source>video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSearchPD_AlbumAll</name>
    <message>
        <source>Search Results - Music PD Album</source>
        <translation>검색 결과 - 뮤직PD 앨범</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSearchTrackAll</name>
    <message>
        <source>Search Result - Song</source>
        <translation>검색 결과 - 곡</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSearchVideoAll</name>
    <message>
        <source>Search result - Video</source>
        <translation>검색 결과 - 비디오</translation>
    </message>
</context>
<context>
    <name>bugs::BugsSettings</name>
    <message>
        <source>There is no pass in use.</source>
        <translation>사용 중인 이용권이 없습니다.</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Pass in use</source>
        <translation>사용 중인 이용권</translation>
    </message>
</context>
<context>
    <name>bugs::BugsThemesChoose</name>
    <message>
        <source>Genre/Theme</source>
        <translation>장르/테마</translation>
    </message>
</context>
<context>
    <name>bugs::BugsTracksListAll</name>
    <message>
        <source>Track list</source>
        <translation>곡 목록</translation>
    </message>
</context>
<context>
    <name>bugs::DialogLogin_forBugs</name>
    <message>
        <source>Bugs login</source>
        <translation>Bugs 로그인</translation>
    </message>
    <message>
        <source>The Bugs login did not complete. Please try again.</source>
        <translation>Bugs 로그인을 마치지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>bugs::ProcBugsAPI</name>
    <message>
        <source>Bugs Service is unavailable.</source>
        <translation>Bugs 서비스를 이용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The Bugs login could not be stored.</source>
        <translation>Bugs 로그인 정보를 저장하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>bugs::ProcLirkAPI_withBugs</name>
    <message>
        <source>Please turn on the power.</source>
        <translation>전원을 켜 주세요.</translation>
    </message>
</context>
<context>
    <name>music::MusicHome_2</name>
    <message>
        <source>Home Test</source>
        <translation>홈 테스트</translation>
    </message>
</context>
<context>
    <name>music::MusicMain_2</name>
    <message>
        <source>Music (Test)</source>
        <translation>음악 (테스트)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
</context>
<context>
    <name>qobuz::AbstractQobuzFeaturedMain</name>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Still trending</source>
        <translation>꾸준한 인기</translation>
    </message>
    <message>
        <source>Press awards</source>
        <translation>수상작</translation>
    </message>
    <message>
        <source>Top release</source>
        <translation>톱 릴리스</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
</context>
<context>
    <name>qobuz::AbstractQobuzSubWidget</name>
    <message>
        <source>     QOBUZ account login required.     </source>
        <translation>     QOBUZ 계정으로 로그인해야 합니다.     </translation>
    </message>
    <message>
        <source>You can use it by logging in to your Qobuz account.</source>
        <translation>Qobuz 계정으로 로그인하면 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>QOBUZ service login was successful.</source>
        <translation>QOBUZ 서비스에 로그인했습니다.</translation>
    </message>
    <message>
        <source>Added to playlist.</source>
        <translation>플레이리스트에 추가했습니다.</translation>
    </message>
    <message>
        <source>Could not add to the playlist.</source>
        <translation>플레이리스트에 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Date added</source>
        <translation>추가한 날짜</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>The favourite could not be changed.</source>
        <translation>좋아요를 변경하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>qobuz::DialogLogin_forQobuz</name>
    <message>
        <source>Qobuz Login</source>
        <translation>Qobuz 로그인</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>이메일</translation>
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
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Please enter your Qobuz account email.</source>
        <translation>Qobuz 계정 이메일을 입력해 주세요.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>비밀번호를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>qobuz::ProcCommon</name>
    <message>
        <source>Unable to login to QOBUZ service. (1)</source>
        <translation>QOBUZ 서비스에 로그인할 수 없습니다. (1)</translation>
    </message>
    <message>
        <source>Unable to login to QOBUZ service. (2)</source>
        <translation>QOBUZ 서비스에 로그인할 수 없습니다. (2)</translation>
    </message>
</context>
<context>
    <name>qobuz::ProcLirkPlay_withQobuz</name>
    <message>
        <source>Please turn on the power.</source>
        <translation>전원을 켜 주세요.</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzArtistDetail</name>
    <message>
        <source>Artist Title</source>
        <translation>아티스트 이름</translation>
    </message>
    <message>
        <source>Appears on</source>
        <translation>참여 앨범</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Last Release</source>
        <translation>최근 발매</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>발매 앨범</translation>
    </message>
    <message>
        <source>Artist Suggestions</source>
        <translation>추천 아티스트</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzExplore</name>
    <message>
        <source>Genres</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>TOP</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzGenresChoose</name>
    <message>
        <source>Genres</source>
        <translation>장르</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzHome</name>
    <message>
        <source>New Release</source>
        <translation>최신 발매</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Qobuz playlists</source>
        <translation>Qobuz 플레이리스트</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMain</name>
    <message>
        <source>Qobuz</source>
        <translation>Qobuz</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>My collection</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyAlbumAll</name>
    <message>
        <source>sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>releases</source>
        <translation>앨범</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyArtistAll</name>
    <message>
        <source>sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>My Artists</source>
        <comment>the artists the member marked as favourites</comment>
        <translation>좋아요 한 아티스트</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyFavorites</name>
    <message>
        <source>My Favorites</source>
        <translation>내 좋아요</translation>
    </message>
    <message>
        <source>releases</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Favorite Artists</source>
        <translation>좋아요 한 아티스트</translation>
    </message>
    <message>
        <source>Favorite Tracks</source>
        <translation>좋아요 한 곡</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyPlaylistAll</name>
    <message>
        <source>My Playlists</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation>플레이리스트를 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyPlaylistDetail</name>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation>플레이리스트를 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>The playlist has been deleted.</source>
        <translation>플레이리스트를 삭제했습니다.</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyPlaylistEdit</name>
    <message>
        <source>Edit Playlist</source>
        <translation>플레이리스트 편집</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMyTrackAll</name>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>My Tracks</source>
        <comment>the tracks the member marked as favourites</comment>
        <translation>좋아요 한 곡</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzMycollection</name>
    <message>
        <source>My Playlists</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>좋아요</translation>
    </message>
    <message>
        <source>My Purchases</source>
        <translation>내 구매 항목</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzNewMain</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzPlaylistDetail</name>
    <message>
        <source>Playlist Title</source>
        <translation>플레이리스트 제목</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzSearchAlbumAll</name>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>앨범</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzSearchArtistAll</name>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>아티스트</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzSearchMain</name>
    <message>
        <source>Artists</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>플레이리스트</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzSearchPlaylistAll</name>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>플레이리스트</translation>
    </message>
</context>
<context>
    <name>qobuz::QobuzSearchTrackAll</name>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>tidal::AbstractTidalFeaturedMain</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
</context>
<context>
    <name>tidal::AbstractTidalMyListAll</name>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation>플레이리스트를 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>tidal::AbstractTidalSubWidget</name>
    <message>
        <source>TIDAL service login was successful.</source>
        <translation>TIDAL 서비스에 로그인했습니다.</translation>
    </message>
    <message>
        <source>     TIDAL account login required.     </source>
        <translation>     TIDAL 계정으로 로그인해야 합니다.     </translation>
    </message>
    <message>
        <source>You can use it by logging in to your TIDAL account.</source>
        <translation>TIDAL 계정으로 로그인하면 이용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Date added</source>
        <translation>추가한 날짜</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Added to playlist.</source>
        <translation>플레이리스트에 추가했습니다.</translation>
    </message>
    <message>
        <source>The tracks could not be added to the playlist.</source>
        <translation>플레이리스트에 곡을 추가하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unable to change the Favorites.</source>
        <translation>좋아요를 변경할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tidal::AccountRow</name>
    <message>
        <source>Log out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>  (Account ID)</source>
        <translation>  (계정 ID)</translation>
    </message>
</context>
<context>
    <name>tidal::DialogLogin_forTidal</name>
    <message>
        <source>TIDAL Log in  </source>
        <translation>TIDAL 로그인  </translation>
    </message>
    <message>
        <source>The TIDAL login did not complete. Please try again.</source>
        <translation>TIDAL 로그인을 마치지 못했습니다. 다시 시도해 주세요.</translation>
    </message>
</context>
<context>
    <name>tidal::ProcCommon</name>
    <message>
        <source>Tidal Service is unavailable.</source>
        <translation>Tidal 서비스를 이용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>tidal::ProcLirkPlay_withTidal</name>
    <message>
        <source>Please turn on the power.</source>
        <translation>전원을 켜 주세요.</translation>
    </message>
</context>
<context>
    <name>tidal::TidalArtistDetail</name>
    <message>
        <source>Artist Title</source>
        <translation>아티스트 이름</translation>
    </message>
    <message>
        <source>Top Tracks</source>
        <translation>인기 곡</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Related Artists</source>
        <translation>관련 아티스트</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
</context>
<context>
    <name>tidal::TidalExplore</name>
    <message>
        <source>Genres</source>
        <translation>장르</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>Moods &amp; Activities</source>
        <translation>무드 &amp; 액티비티</translation>
    </message>
    <message>
        <source>Suggested New Tracks</source>
        <translation>추천 신곡</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Suggested New Album</source>
        <translation>추천 새 앨범</translation>
    </message>
</context>
<context>
    <name>tidal::TidalGenresMain</name>
    <message>
        <source>Playlists</source>
        <translation>플레이리스트</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>New Tracks</source>
        <translation>신곡</translation>
    </message>
    <message>
        <source>New Albums</source>
        <translation>새 앨범</translation>
    </message>
</context>
<context>
    <name>tidal::TidalHome</name>
    <message>
        <source>Suggested Album For You</source>
        <translation>추천 앨범</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Master Quality Audio Albums</source>
        <translation>마스터 음질 앨범</translation>
    </message>
    <message>
        <source>Master Quality Playlists</source>
        <translation>마스터 음질 플레이리스트</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMain</name>
    <message>
        <source>Tidal</source>
        <translation>Tidal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Explore</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>마스터</translation>
    </message>
    <message>
        <source>My collection</source>
        <translation>보관함</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMaster</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyAlbumAll</name>
    <message>
        <source>sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation>내 앨범</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyArtistAll</name>
    <message>
        <source>sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>My Artists</source>
        <translation>내 아티스트</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyPlaylistAll</name>
    <message>
        <source>My Playlists</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyPlaylistDetail</name>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation>플레이리스트를 삭제하지 못했습니다.</translation>
    </message>
    <message>
        <source>The playlist has been deleted.</source>
        <translation>플레이리스트를 삭제했습니다.</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyPlaylistEdit</name>
    <message>
        <source>Edit Playlist</source>
        <translation>플레이리스트 편집</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyTidalPlaylistAll</name>
    <message>
        <source>Playlist by TIDAL</source>
        <translation>TIDAL 플레이리스트</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyTrackAll</name>
    <message>
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>My Tracks</source>
        <translation>내 곡</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMyVideoAll</name>
    <message>
        <source>sort</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>My Videos</source>
        <translation>내 비디오</translation>
    </message>
</context>
<context>
    <name>tidal::TidalMycollection</name>
    <message>
        <source>Playlist By TIDAL</source>
        <translation>TIDAL 플레이리스트</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>My Playlists</source>
        <translation>내 플레이리스트</translation>
    </message>
    <message>
        <source>My Albums</source>
        <translation>내 앨범</translation>
    </message>
    <message>
        <source>My Tracks</source>
        <translation>내 곡</translation>
    </message>
    <message>
        <source>My Artists</source>
        <translation>내 아티스트</translation>
    </message>
    <message>
        <source>My Videos</source>
        <translation>내 비디오</translation>
    </message>
    <message>
        <source>The playlist could not be deleted.</source>
        <translation>플레이리스트를 삭제하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>tidal::TidalPlaylistDetail</name>
    <message>
        <source>Playlist Title</source>
        <translation>플레이리스트 제목</translation>
    </message>
</context>
<context>
    <name>tidal::TidalSearchAlbumAll</name>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>앨범</translation>
    </message>
</context>
<context>
    <name>tidal::TidalSearchArtistAll</name>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>아티스트</translation>
    </message>
</context>
<context>
    <name>tidal::TidalSearchMain</name>
    <message>
        <source>Tracks</source>
        <translation>곡</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>아티스트</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>앨범</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>플레이리스트</translation>
    </message>
    <message>
        <source>Music Video</source>
        <translation>뮤직비디오</translation>
    </message>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
</context>
<context>
    <name>tidal::TidalSearchPlaylistAll</name>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>플레이리스트</translation>
    </message>
</context>
<context>
    <name>tidal::TidalSearchTrackAll</name>
    <message>
        <source>Search Result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>곡</translation>
    </message>
</context>
<context>
    <name>tidal::TidalSearchVidelAll</name>
    <message>
        <source>Search result</source>
        <translation>검색 결과</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>뮤직비디오</translation>
    </message>
</context>
<context>
    <name>tidal::TidalVideo</name>
    <message>
        <source>View All</source>
        <translation>전체보기</translation>
    </message>
    <message>
        <source>New Music Video</source>
        <translation>새 뮤직비디오</translation>
    </message>
    <message>
        <source>Top Music Video</source>
        <translation>인기 뮤직비디오</translation>
    </message>
</context>
</TS>
