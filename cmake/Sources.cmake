# Every source below the floors belongs to the core library; every view to its QML module.
file(GLOB_RECURSE KESTRUNE_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/platform/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.h
    ${CMAKE_SOURCE_DIR}/Scripts/*.cpp ${CMAKE_SOURCE_DIR}/Scripts/*.h
    ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
# A phone takes its own device services in place of the desktop's.
list(FILTER KESTRUNE_SOURCES EXCLUDE REGEX "/platform/android/")
if(ANDROID)
    list(FILTER KESTRUNE_SOURCES EXCLUDE REGEX "/platform/DesktopDevice\\.cpp$")
    file(GLOB KESTRUNE_ANDROID_SOURCES CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/platform/android/*.cpp ${CMAKE_SOURCE_DIR}/platform/android/*.h)
    list(APPEND KESTRUNE_SOURCES ${KESTRUNE_ANDROID_SOURCES})
endif()
list(FILTER KESTRUNE_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")

file(GLOB_RECURSE KESTRUNE_QML_ABS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Views/*.qml)
set(KESTRUNE_QML)
foreach(file ${KESTRUNE_QML_ABS})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
    list(APPEND KESTRUNE_QML ${rel})
    # A QML file that says "pragma Singleton" is registered as one.
    file(STRINGS ${file} singleton REGEX "^pragma Singleton")
    if(singleton)
        set_source_files_properties(${rel} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
endforeach()
