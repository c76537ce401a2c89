# The phone's own sources cannot be built here, as there is no Android toolchain: they are
# compiled for syntax against the desktop's Qt and the JDK's JNI header, and the manifest is
# packaged with the platform's tool against the framework's resources.
find_path(KESTRUNE_JNI_INCLUDE jni.h
    HINTS $ENV{JAVA_HOME}/include
    PATHS /usr/lib/jvm/default-java/include /usr/lib/jvm/java-17-openjdk-amd64/include)
find_program(KESTRUNE_AAPT aapt)
set(KESTRUNE_FRAMEWORK_RES /usr/share/android-framework-res/framework-res.apk)

if(NOT KESTRUNE_JNI_INCLUDE OR NOT KESTRUNE_AAPT OR NOT EXISTS ${KESTRUNE_FRAMEWORK_RES})
    message(WARNING "The phone's sources go unchecked: install the packages in scripts/packages.txt")
    return()
endif()

set(android_flags -std=c++20 -fsyntax-only -fPIC -DQ_OS_ANDROID ${KESTRUNE_WARNINGS}
    -I${CMAKE_SOURCE_DIR} -I${KESTRUNE_JNI_INCLUDE} -I${KESTRUNE_JNI_INCLUDE}/linux)
foreach(module Core Gui Multimedia)
    get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${dirs})
        list(APPEND android_flags -isystem ${dir})
    endforeach()
endforeach()

file(GLOB android_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/android/*.cpp)
foreach(source ${android_sources})
    get_filename_component(name ${source} NAME_WE)
    add_test(NAME AndroidSources.${name} COMMAND ${CMAKE_CXX_COMPILER} ${android_flags} ${source})
endforeach()

add_test(NAME AndroidManifest.Packages
    COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_SOURCE_DIR}/platform/android/AndroidManifest.xml
            -DAAPT=${KESTRUNE_AAPT} -DFRAMEWORK=${KESTRUNE_FRAMEWORK_RES} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/android
            -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/CheckManifest.cmake)
