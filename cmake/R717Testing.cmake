# Test registration shared by the test folders.
#
# Every test runs headless on Qt's offscreen platform. A file named *_test.cpp
# is a GoogleTest program (linked with gtest_main); a file named tst_*.cpp is a
# Qt Test program with its own QTEST_MAIN. Each file becomes one executable and
# one ctest entry named after the file.
find_package(GTest REQUIRED)

# r717_add_tests(LIBS <libs...> [LOCALES <locale...>])
# LOCALES runs every program once per locale (LC_ALL), so that number entry and
# formatting are checked with a comma and with a full stop as decimal separator.
# Each run keeps its settings in a configuration folder of its own, never the
# user's, and finds the output module of SVG saving and printing through
# R717_OUTPUT_MODULE, since the test programs do not sit beside it.
function(r717_add_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;LOCALES" ${ARGN})
  set(output_module R717_OUTPUT_MODULE=$<TARGET_FILE:r717_output>)
  file(GLOB gtests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB qtests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src IN LISTS gtests qtests)
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(src IN_LIST gtests)
      target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
    else()
      target_link_libraries(${name} PRIVATE Qt6::Test)
    endif()
    if(ARG_LOCALES)
      foreach(loc IN LISTS ARG_LOCALES)
        add_test(NAME ${name}[${loc}] COMMAND ${name})
        set_tests_properties(${name}[${loc}] PROPERTIES
          ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${output_module};LC_ALL=${loc};LANG=${loc};XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config/${name}-${loc}")
      endforeach()
    else()
      add_test(NAME ${name} COMMAND ${name})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;${output_module};LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/config/${name}")
    endif()
  endforeach()
endfunction()
