; The Windows installer of Zelmor, for NSIS 3 (Debian's nsis). It installs
; for all users of the computer or only for the current one, adds a Start
; menu entry and the .tmr file type ("Postać Zelmora": the program's icon, a
; double-click opens the character), and lists an uninstaller among the
; system's programs that removes exactly what the installer added.
;
; scripts/windows/package.sh compiles it (makensis -INPUTCHARSET UTF8) with:
;   VERSION        the program's version, as project() in CMakeLists.txt says
;   VERSION4       the same as four numbers (1.42.0.0)
;   ICON           zelmor.ico, drawn by a Linux build
;   INSTALL_FILES  an include that installs the deploy folder, file by file
;   REMOVE_FILES   an include that deletes those files and their folders
;   OUTFILE        the setup program to write
;
; Command line: /S installs silently, for all users when the account may,
; otherwise for the current user; /CurrentUser or /AllUsers chooses; /D=FOLDER
; (last) sets the folder. The uninstaller takes /S as well.

; A 64-bit installer for the 64-bit program: it sees the 64-bit registry and
; folders as they are, and wine64 alone runs it.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define NAME "Zelmor"
!define PUBLISHER "Zespół Zelmora"
!define PROGRAM "zelmor.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelmor"
!define FILE_TYPE ".tmr"
!define PROG_ID "Zelmor.Postac"
!define PROG_ID_KEY "Software\Classes\${PROG_ID}"
!define FILE_TYPE_KEY "Software\Classes\${FILE_TYPE}"

; Per machine when the account may (after the system's consent prompt), or per
; user; the mode a former installation used is found by its uninstall entry.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!define MULTIUSER_INIT_TEXT_ALLUSERSNOTPOSSIBLE "To konto nie ma uprawnień, by zainstalować $(^Name) dla wszystkich użytkowników tego komputera."
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; The setup program's own version, as Explorer shows it.
VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "${NAME}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu ${NAME}"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "${PUBLISHER}"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zelmor"
    !include "${INSTALL_FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0

    ; The file type, under the classes of the machine or of the user as the
    ; mode is (SHCTX). OpenWithProgids keeps what another program registered.
    WriteRegStr SHCTX "${PROG_ID_KEY}" "" "Postać Zelmora"
    WriteRegStr SHCTX "${PROG_ID_KEY}\DefaultIcon" "" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${PROG_ID_KEY}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'
    WriteRegStr SHCTX "${FILE_TYPE_KEY}" "" "${PROG_ID}"
    WriteRegStr SHCTX "${FILE_TYPE_KEY}\OpenWithProgids" "${PROG_ID}" ""

    ; The uninstaller learns the mode from the command line its entry gives.
    StrCpy $0 "/$MultiUser.InstallMode"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}" $0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" $0 /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1

    ; Explorer shows the new icon of .tmr files at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${REMOVE_FILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    ; Only when empty: a file the user put there stays.
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${NAME}.lnk"

    DeleteRegKey SHCTX "${PROG_ID_KEY}"
    DeleteRegValue SHCTX "${FILE_TYPE_KEY}\OpenWithProgids" "${PROG_ID}"
    DeleteRegKey /ifempty SHCTX "${FILE_TYPE_KEY}\OpenWithProgids"
    ; The type's default program, when it is still this one.
    ReadRegStr $0 SHCTX "${FILE_TYPE_KEY}" ""
    ${If} $0 == "${PROG_ID}"
        DeleteRegValue SHCTX "${FILE_TYPE_KEY}" ""
    ${EndIf}
    DeleteRegKey /ifempty SHCTX "${FILE_TYPE_KEY}"

    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
