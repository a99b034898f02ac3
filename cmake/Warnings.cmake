# Applied to every target of the project through restaurant_options.
add_library(restaurant_options INTERFACE)
target_compile_options(restaurant_options INTERFACE -Wall -Wextra)
if(RESTAURANT_WERROR)
  target_compile_options(restaurant_options INTERFACE -Werror)
endif()
# Asserts stay on in the optimised build.
target_compile_options(restaurant_options INTERFACE -UNDEBUG)
# Debug sections are stored compressed: the build trees take under half the disk.
target_compile_options(restaurant_options INTERFACE -gz)
target_link_options(restaurant_options INTERFACE -gz)
target_include_directories(restaurant_options INTERFACE ${CMAKE_SOURCE_DIR})
if(RESTAURANT_SANITIZE)
  target_compile_options(restaurant_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(restaurant_options INTERFACE -fsanitize=address,undefined)
endif()

# engine_module(name SOURCES ... DEPS ...): one static library per engine module.
function(engine_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(engine_${name} STATIC ${M_SOURCES})
  target_link_libraries(engine_${name} PUBLIC restaurant_options ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY ENGINE_MODULES engine_${name})
endfunction()

# engine_test(name SOURCES ... DEPS ...): one GoogleTest executable registered with CTest.
function(restaurant_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE restaurant_options ${T_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
