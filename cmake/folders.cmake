# el_folder_library(NAME DEPS...): one static library from every .cpp below the current folder,
# except the subfolders that are libraries of their own (they hold a CMakeLists.txt).
function(el_folder_library name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB_RECURSE own_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(sub ${list_file} DIRECTORY)
    list(FILTER srcs EXCLUDE REGEX "^${sub}/")
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# el_folder_tests(NAME DEPS...): one test program from every .cpp in the current folder. Its
# headers are listed too, so that moc finds a meta-object declared in one of them.
function(el_folder_tests name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${srcs} ${headers} ${PROJECT_SOURCE_DIR}/tests/common/test_settings_dir.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Qt6::Test)
  target_compile_options(${name} PRIVATE ${EL_TEST_COMPILE_OPTIONS})
  target_compile_definitions(${name} PRIVATE EL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" EL_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                             EL_TEST_PROGRAM="${name}")
  # One test entry per program: its tests run in one process, as a developer runs it, and each
  # program starts once per run instead of once per test. --gtest_brief keeps the log of a
  # failing run to its failures.
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  # A whole program under the sanitizers on a busy machine takes minutes; a hang still ends.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)
endfunction()

# el_compile_alone(FILE...): files of the current folder that a unity build (build-check) compiles
# on their own, because a file-local name of theirs is also defined in another file of the target.
function(el_compile_alone)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# el_embed_text(TARGET PATH FUNCTION): compiles the text at PATH into TARGET as a function
# returning it. PATH is one file, or a folder whose *.txt files are joined in name order, so that
# several tables can grow side by side.
function(el_embed_text target path function)
  if(IS_DIRECTORY ${path})
    file(GLOB files CONFIGURE_DEPENDS ${path}/*.txt)
    list(SORT files)
  else()
    set(files ${path})
  endif()
  string(REPLACE ";" "|" joined "${files}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} "-DIN=${joined}" -DOUT=${out} -DNAME=${function}
            -P ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/embed_text.cmake
    VERBATIM)  # quoted for the shell: the file list is joined by "|"
  target_sources(${target} PRIVATE ${out})
endfunction()
