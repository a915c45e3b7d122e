set_tests_properties(${dotwave_tests_TESTS} PROPERTIES ENVIRONMENT "TEST_TMPDIR=/work/wt/slips/build-dev/test-files")
set_tests_properties(${window_tests_TESTS} PROPERTIES ENVIRONMENT "TEST_TMPDIR=/work/wt/slips/build-dev/test-files")
set_tests_properties(${dos_emulator_tests_TESTS} PROPERTIES ENVIRONMENT "TEST_TMPDIR=/work/wt/slips/build-dev/test-files")
set_tests_properties(${straightforward_tests_TESTS} PROPERTIES ENVIRONMENT "TEST_TMPDIR=/work/wt/slips/build-dev/test-files")
