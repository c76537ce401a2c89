# Fills in the manifest's packaging values as Qt's packaging step would, packages it with aapt
# and checks what the phone relies on.
file(READ ${MANIFEST} text)
string(REPLACE "-- %%INSERT_VERSION_NAME%% --" "0.1.0" text "${text}")
string(REPLACE "-- %%INSERT_VERSION_CODE%% --" "1" text "${text}")
string(REPLACE "-- %%INSERT_APP_LIB_NAME%% --" "kestrune" text "${text}")
string(REPLACE "-- %%INSERT_APP_ARGUMENTS%% --" "" text "${text}")
if(text MATCHES "%%INSERT")
    message(FATAL_ERROR "the manifest has a packaging value that Qt's step does not fill")
endif()
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/AndroidManifest.xml "${text}")
execute_process(COMMAND ${AAPT} package -f -M ${OUT}/AndroidManifest.xml -I ${FRAMEWORK} -F ${OUT}/check.apk
    RESULT_VARIABLE packaged ERROR_VARIABLE errors)
if(NOT packaged EQUAL 0)
    message(FATAL_ERROR "aapt refused the manifest:\n${errors}")
endif()
execute_process(COMMAND ${AAPT} dump xmltree ${OUT}/check.apk AndroidManifest.xml OUTPUT_VARIABLE tree)
foreach(wanted
        "android.permission.CAMERA" "android.permission.RECORD_AUDIO" "android.permission.VIBRATE"
        "android.permission.INTERNET" "android.permission.READ_EXTERNAL_STORAGE"
        "android.permission.READ_MEDIA_IMAGES")
    string(FIND "${tree}" "\"${wanted}\"" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the manifest lacks ${wanted}")
    endif()
endforeach()
# Portrait (1), and the keyboard's arrival (0x10 keyboard, 0x20 keyboardHidden) is no restart.
if(NOT tree MATCHES "screenOrientation\\([^)]*\\)=\\(type 0x10\\)0x1[^0-9a-f]")
    message(FATAL_ERROR "the activity is not held in portrait:\n${tree}")
endif()
if(NOT tree MATCHES "configChanges\\([^)]*\\)=\\(type 0x11\\)0x([0-9a-f]+)")
    message(FATAL_ERROR "the activity restarts on configuration changes")
endif()
math(EXPR keyboard "0x${CMAKE_MATCH_1} & 0x30")
if(NOT keyboard EQUAL 48)
    message(FATAL_ERROR "a connected keyboard restarts the activity")
endif()
