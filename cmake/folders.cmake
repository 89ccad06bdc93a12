# el_folder_library(NAME DEPS...): one static library from every .cpp below the current folder.
function(el_folder_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# el_folder_tests(NAME DEPS...): one test program from every .cpp in the current folder.
function(el_folder_tests name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Qt6::Test)
  target_compile_definitions(${name} PRIVATE EL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" EL_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # One variable per property: a list would be split into property names on the way.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "EL_SETTINGS_DIR=set:${CMAKE_BINARY_DIR}/test-settings/${name}")
endfunction()
