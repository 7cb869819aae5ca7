# Runs one scenario of the Java test host and checks its exit status and output.
#   -DJAVA=... -DLIBDIR=... -DCLASSPATH=... -DSCENARIO=... -DEXPECT="re1@@re2" [-DFORBID="re@@re"]
#   [-DPRELOAD=<sanitizer runtime>]
if(PRELOAD)
  # The JVM keeps memory until exit and uses SIGSEGV itself (null checks, safepoints).
  set(ENV{LD_PRELOAD} "${PRELOAD}")
  set(ENV{ASAN_OPTIONS} "detect_leaks=0:handle_segv=0:allow_user_segv_handler=1")
endif()
execute_process(
  COMMAND ${JAVA} -Xcheck:jni -Djava.library.path=${LIBDIR} -cp ${CLASSPATH}
          com.common.android.test.JniHostTest ${SCENARIO}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
set(all "${out}\n${err}")
message("${all}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the Java host exited with '${status}'")
endif()
string(REPLACE "@@" ";" expected "${EXPECT}")
foreach(re IN LISTS expected)
  if(NOT all MATCHES "${re}")
    message(FATAL_ERROR "missing from the output: ${re}")
  endif()
endforeach()
string(REPLACE "@@" ";" forbidden "${FORBID}")
foreach(re IN LISTS forbidden)
  if(all MATCHES "${re}")
    message(FATAL_ERROR "unexpected in the output: ${re}")
  endif()
endforeach()
