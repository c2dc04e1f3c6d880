# The resource file is written at configure time: the images live in the
# repository, jQuery comes from the npm folder that scripts/setup fills.
file(GLOB_RECURSE LIRK_IMAGE_FILES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/resources/images/*.png
     ${CMAKE_SOURCE_DIR}/resources/images/*.gif
     ${CMAKE_SOURCE_DIR}/resources/images/*.jpg
     ${CMAKE_SOURCE_DIR}/resources/images/*.svg)
file(GLOB LIRK_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.txt)
set(LIRK_JQUERY ${CMAKE_SOURCE_DIR}/third_party/node/node_modules/jquery/dist/jquery.min.js
    CACHE FILEPATH "jQuery 3.5.1, as scripts/setup installs it")
# The channel crawler's page cannot run without it.
if(NOT EXISTS ${LIRK_JQUERY})
  message(FATAL_ERROR "jQuery is missing (${LIRK_JQUERY}): run scripts/setup")
endif()

set(qrc "<RCC>\n  <qresource prefix=\"/\">\n")
foreach(f ${LIRK_IMAGE_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/resources ${f})
  string(APPEND qrc "    <file alias=\"${rel}\">${f}</file>\n")
endforeach()
foreach(f ${LIRK_TEXT_FILES})
  get_filename_component(name ${f} NAME)
  string(APPEND qrc "    <file alias=\"${name}\">${f}</file>\n")
endforeach()
string(APPEND qrc "  </qresource>\n</RCC>\n")

set(LIRK_QRC ${CMAKE_BINARY_DIR}/lirk_resources.qrc)
file(WRITE ${LIRK_QRC}.in "${qrc}")
configure_file(${LIRK_QRC}.in ${LIRK_QRC} COPYONLY)

# An object library, so that every executable carries the resources without
# the static-library linker dropping the registration.
qt5_add_resources(LIRK_QRC_SOURCES ${LIRK_QRC})
add_library(lirkres OBJECT ${LIRK_QRC_SOURCES})
target_link_libraries(lirkres PUBLIC Qt5::Core)
set_target_properties(lirkres PROPERTIES AUTOMOC OFF AUTORCC OFF)

# jQuery is a bundle of its own inside the application library: the channel
# crawler registers it (Q_INIT_RESOURCE(lirk_jquery)) where it reads it.
set(jquery_qrc "<RCC>\n  <qresource prefix=\"/\">\n")
string(APPEND jquery_qrc "    <file alias=\"js_v2/jquery-3.5.1.min.js\">${LIRK_JQUERY}</file>\n")
string(APPEND jquery_qrc "  </qresource>\n</RCC>\n")
set(LIRK_JQUERY_QRC ${CMAKE_BINARY_DIR}/lirk_jquery.qrc)
file(WRITE ${LIRK_JQUERY_QRC}.in "${jquery_qrc}")
configure_file(${LIRK_JQUERY_QRC}.in ${LIRK_JQUERY_QRC} COPYONLY)
qt5_add_resources(LIRK_JQUERY_SOURCES ${LIRK_JQUERY_QRC})
set_source_files_properties(${LIRK_JQUERY_SOURCES} PROPERTIES SKIP_AUTOGEN ON SKIP_UNITY_BUILD_INCLUSION ON)
target_sources(lirkapp PRIVATE ${LIRK_JQUERY_SOURCES})
