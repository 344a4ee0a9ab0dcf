; The installer of the course for 64-bit Windows: both programs and the teacher
; tools into Program Files, the Start-menu entries, the administrator's settings
; file of the lab, and an uninstaller listed among the installed programs.
; scripts/windows/make-installer.sh makes it:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0 -DVERSION4=1.0.0.0 -DOUTFILE=...
;       -DPUBLISHER=... -DICONS=DIR -DLAUNCHER=EXE -DSETTINGS=FILE
;       -DFILES=files.nsh -DREMOVE=remove.nsh sdhcourse.nsi
; FILES installs the portable folders file by file, REMOVE removes exactly those.
;
; Options of a silent install (setup.exe /S ... /D=FOLDER, /D= last):
;   /RESULTS=FOLDER       the results folder of every student of the computer
;                         (empty: each student's own folder again)
;   /ANSWERRECORDS=yes|no keep each test's answers question by question
; Without them a new install writes the settings file with everything commented
; out, and an install over an earlier one keeps the file as the administrator left it.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; A dictionary that reaches from one copy of the Qt libraries to the other.
SetCompressorDictSize 64
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include nsDialogs.nsh

!define PRODUCT "Учебный курс SDH"
!define STM_NAME "Формирование модуля STM-1"
!define LAB_NAME "Индикация сигналов аварий SDH"
!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\sdhcourse"
!define LAUNCHER_EXE "alarmcourse-start.exe"

; «Учебный курс SDH» where the installer's texts name the product.
Name "«${PRODUCT}»"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\sdhcourse"
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIAddVersionKey /LANG=1049 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${PRODUCT}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${ICONS}/stmcourse.ico"
!define MUI_UNICON "${ICONS}/stmcourse.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_DIRECTORY
Page custom ResultsPage ResultsPageLeave
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Var Results        ; the results folder to set
Var ResultsGiven   ; 1 when it is to be set (given, or typed on the page)
Var AnswerRecords  ; yes, no, or empty: left as it is
Var ResultsField

Function .onInit
    SetRegView 64
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/RESULTS=" $Results
    ${IfNot} ${Errors}
        StrCpy $ResultsGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/ANSWERRECORDS=" $AnswerRecords
    ${If} ${Errors}
        StrCpy $AnswerRecords ""
    ${ElseIf} $AnswerRecords != "yes"
    ${AndIf} $AnswerRecords != "no"
        MessageBox MB_ICONSTOP "Параметр /ANSWERRECORDS= должен иметь значение yes или no." /SD IDOK
        SetErrorLevel 2
        Quit
    ${EndIf}
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

; The administrator's results folder, on a page of its own.
Function ResultsPage
    !insertmacro MUI_HEADER_TEXT "Папка результатов" "Куда лабораторная работа записывает результаты тестов"
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 40u "Полный путь к папке, в которую лабораторная работа «${LAB_NAME}» будет записывать результаты тестов всех студентов этого компьютера, например \\сервер\папка\Тест. Каждый студент должен иметь право создавать файлы в этой папке."
    Pop $0
    ${NSD_CreateText} 0 44u 100% 12u "$Results"
    Pop $ResultsField
    ${NSD_CreateLabel} 0 64u 100% 50u "Если оставить поле пустым, результаты каждого студента сохраняются в его собственной папке %LOCALAPPDATA%\alarmcourse\Тест, а при установке поверх прежней версии остаётся прежняя настройка. Позже папку можно указать в файле results.txt в папке alarmcourse программы."
    Pop $0
    nsDialogs::Show
FunctionEnd

Function ResultsPageLeave
    ${NSD_GetText} $ResultsField $0
    ${If} $0 == ""
        ; Left empty: a folder given on the command line is given up, the file stays.
        StrCpy $ResultsGiven ""
        Return
    ${EndIf}
    StrCpy $1 $0 2
    StrCpy $2 $0 1 1
    ${If} $1 != "\\"
    ${AndIf} $2 != ":"
        MessageBox MB_ICONEXCLAMATION "Укажите полный путь к папке, например \\сервер\папка\Тест или D:\Тест."
        Abort
    ${EndIf}
    StrCpy $Results $0
    StrCpy $ResultsGiven 1
FunctionEnd

Section
    SetShellVarContext all
    !include "${FILES}"
    SetOutPath "$INSTDIR\alarmcourse"
    File "/oname=${LAUNCHER_EXE}" "${LAUNCHER}"
    ; The administrator's settings are never replaced by an install over them.
    SetOverwrite off
    File "/oname=results.txt" "${SETTINGS}"
    SetOverwrite on

    StrCpy $0 ""
    ${If} $ResultsGiven == 1
        ; A backslash before the closing quote would escape it.
        StrCpy $1 $Results 1 -1
        ${If} $1 == "\"
            StrCpy $Results "$Results\"
        ${EndIf}
        StrCpy $0 '--results "$Results"'
    ${EndIf}
    ${If} $AnswerRecords != ""
        StrCpy $0 "$0 --answer-records $AnswerRecords"
    ${EndIf}
    ${If} $0 != ""
        ExecWait '"$INSTDIR\alarmcourse\${LAUNCHER_EXE}" --configure $0' $1
        ${If} $1 != 0
            MessageBox MB_ICONEXCLAMATION "Не удалось записать настройку в файл $INSTDIR\alarmcourse\results.txt. Укажите папку результатов в этом файле вручную." /SD IDOK
            SetErrorLevel 3
        ${EndIf}
    ${EndIf}

    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    ; A shortcut starts its program in the folder current when it is made.
    SetOutPath "$INSTDIR\stmcourse"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}\${STM_NAME}.lnk" "$INSTDIR\stmcourse\stmcourse.exe" "" \
        "$INSTDIR\stmcourse\stmcourse.exe" 0 SW_SHOWNORMAL "" \
        "Пошаговое изучение формирования кадра STM-1 в SDH, контрольные вопросы и задачи"
    SetOutPath "$INSTDIR\alarmcourse"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}\${LAB_NAME}.lnk" "$INSTDIR\alarmcourse\${LAUNCHER_EXE}" "" \
        "$INSTDIR\alarmcourse\${LAUNCHER_EXE}" 0 SW_SHOWNORMAL "" \
        "Лабораторная работа по индикации сигналов аварий и неисправностей в системах SDH"

    WriteRegStr HKLM "${KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\stmcourse\stmcourse.exe,0"
    WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKLM "${KEY}" "EstimatedSize" $0
SectionEnd

; What the installer put there, and nothing else: results that students or
; teachers left in the folders (a "Тест" that is not empty) keep their folder.
Section Uninstall
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}\${STM_NAME}.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\${LAB_NAME}.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    Delete "$INSTDIR\alarmcourse\${LAUNCHER_EXE}"
    Delete "$INSTDIR\alarmcourse\results.txt"
    !include "${REMOVE}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${KEY}"
SectionEnd
