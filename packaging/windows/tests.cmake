# The tests of a build for Windows, run under wine by
# `scripts/windows-package --check`: the test programs that make no POSIX
# call (fork, setuid, mkfifo, file modes) and need no Linux-only reader
# (python3-xlrd, gnumeric's ssconvert). The README's "Windows" section lists
# what is left out. Included from tests/CMakeLists.txt.
set(ZARVO_TEST_DATA_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data)

# Whole test programs that are free of both.
add_subdirectory(core)
add_subdirectory(calc)
add_subdirectory(sitewind)
add_subdirectory(schemes)
add_subdirectory(frame)

# The workbook reader and writer, less the tests that read back with
# xlrd or write through fork and file modes; the Windows file calls.
add_executable(files_tests
    files/cell_format_test.cpp
    files/xls_reader_cells_test.cpp
    files/xls_reader_hostile_test.cpp
    files/compound_file_writer_test.cpp
    files/single_stream_file.cpp
    files/windows_files_test.cpp
)
target_link_libraries(files_tests PRIVATE zarvo_files ICU::uc GTest::gtest_main)
target_compile_definitions(files_tests PRIVATE ZARVO_TEST_DATA_DIR="${ZARVO_TEST_DATA_DIR}")
gtest_discover_tests(files_tests)

# The data workbooks against their sources, with our own reader.
add_executable(data_files_tests
    data_files/coefficient_tables_test.cpp
    data_files/conversion_table_test.cpp
    data_files/csv_reader_test.cpp
    data_files/data_workbooks.cpp
    data_files/source_layout_test.cpp
    data_files/standard_values_test.cpp
    data_files/workbook_readback_test.cpp
)
target_link_libraries(data_files_tests PRIVATE zarvo_datasource zarvo_files GTest::gtest_main)
target_compile_definitions(data_files_tests PRIVATE
    ZARVO_DATA_SOURCE_DIR="${PROJECT_SOURCE_DIR}/data"
    ZARVO_DATA_OUTPUT_DIR="${ZARVO_DATA_OUTPUT_DIR}")
add_dependencies(data_files_tests zarvo_data)
gtest_discover_tests(data_files_tests)

# The task commands against the main window's handlers over random cases
# of every scheme, and the JSON output.
add_executable(cli_unit_tests cli/json_output_test.cpp cli/json_value.cpp cli/task_equality_test.cpp)
target_include_directories(cli_unit_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cli)
target_link_libraries(cli_unit_tests PRIVATE zarvo_cli GTest::gtest_main)
target_compile_definitions(cli_unit_tests PRIVATE ZARVO_DATA_DIR="${ZARVO_DATA_OUTPUT_DIR}")
add_dependencies(cli_unit_tests zarvo_data)
gtest_discover_tests(cli_unit_tests)

# The settings store of the Windows build: the registry, through QSettings.
add_executable(app_windows_tests windows/registry_settings_test.cpp)
target_link_libraries(app_windows_tests PRIVATE zarvo_app Qt6::Core GTest::gtest_main)
gtest_discover_tests(app_windows_tests)
