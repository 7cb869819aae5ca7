# Installs the build into a fresh prefix and runs the installed program headless: it must find its
# resources there (no "file not found" line) and write its screenshot. Also checks the desktop files.
# Run as: cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstallCheck.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(file bin/housework share/applications/org.housework.game.desktop share/metainfo/org.housework.game.metainfo.xml
             share/icons/hicolor/256x256/apps/org.housework.game.png share/housework/Resources/UI/popup_box.png)
  if(NOT EXISTS "${WORK_DIR}/prefix/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND "${WORK_DIR}/prefix/bin/housework" --headless --frames 5 --screenshot "${WORK_DIR}/shot.png"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE ran ERROR_VARIABLE log)
if(NOT ran EQUAL 0 OR log MATCHES "not found" OR NOT EXISTS "${WORK_DIR}/shot.png")
  message(FATAL_ERROR "the installed program did not run from its prefix (exit ${ran}):\n${log}")
endif()
