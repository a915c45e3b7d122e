
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/wt/slips/dos/tools/waitkey.cpp" "CMakeFiles/dotwave_tests.dir/dos/tools/waitkey.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/dos/tools/waitkey.cpp.o.d"
  "/work/wt/slips/tests/assets_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/assets_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/assets_test.cpp.o.d"
  "/work/wt/slips/tests/beam_view_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/beam_view_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/beam_view_test.cpp.o.d"
  "/work/wt/slips/tests/browser_keys_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/browser_keys_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/browser_keys_test.cpp.o.d"
  "/work/wt/slips/tests/credits_block_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/credits_block_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/credits_block_test.cpp.o.d"
  "/work/wt/slips/tests/docs_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/docs_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/docs_test.cpp.o.d"
  "/work/wt/slips/tests/effects_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/effects_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/effects_test.cpp.o.d"
  "/work/wt/slips/tests/frame_engine_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/frame_engine_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/frame_engine_test.cpp.o.d"
  "/work/wt/slips/tests/frame_images_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/frame_images_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/frame_images_test.cpp.o.d"
  "/work/wt/slips/tests/frame_pacer_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/frame_pacer_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/frame_pacer_test.cpp.o.d"
  "/work/wt/slips/tests/golden_frames_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/golden_frames_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/golden_frames_test.cpp.o.d"
  "/work/wt/slips/tests/hardware_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/hardware_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/hardware_test.cpp.o.d"
  "/work/wt/slips/tests/headless_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/headless_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/headless_test.cpp.o.d"
  "/work/wt/slips/tests/help_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/help_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/help_test.cpp.o.d"
  "/work/wt/slips/tests/install_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/install_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/install_test.cpp.o.d"
  "/work/wt/slips/tests/keys_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/keys_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/keys_test.cpp.o.d"
  "/work/wt/slips/tests/layers_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/layers_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/layers_test.cpp.o.d"
  "/work/wt/slips/tests/load_made_intro_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/load_made_intro_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/load_made_intro_test.cpp.o.d"
  "/work/wt/slips/tests/made_intro_picture_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/made_intro_picture_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/made_intro_picture_test.cpp.o.d"
  "/work/wt/slips/tests/made_intro_text_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/made_intro_text_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/made_intro_text_test.cpp.o.d"
  "/work/wt/slips/tests/made_page_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/made_page_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/made_page_test.cpp.o.d"
  "/work/wt/slips/tests/make_exe_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/make_exe_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/make_exe_test.cpp.o.d"
  "/work/wt/slips/tests/options_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/options_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/options_test.cpp.o.d"
  "/work/wt/slips/tests/output_files_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/output_files_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/output_files_test.cpp.o.d"
  "/work/wt/slips/tests/pc_devices_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/pc_devices_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/pc_devices_test.cpp.o.d"
  "/work/wt/slips/tests/png_file_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/png_file_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/png_file_test.cpp.o.d"
  "/work/wt/slips/tests/record_frames_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/record_frames_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/record_frames_test.cpp.o.d"
  "/work/wt/slips/tests/recorder_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/recorder_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/recorder_test.cpp.o.d"
  "/work/wt/slips/tests/release_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/release_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/release_test.cpp.o.d"
  "/work/wt/slips/tests/run_checks_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/run_checks_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/run_checks_test.cpp.o.d"
  "/work/wt/slips/tests/run_scripts_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/run_scripts_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/run_scripts_test.cpp.o.d"
  "/work/wt/slips/tests/session_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/session_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/session_test.cpp.o.d"
  "/work/wt/slips/tests/soak_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/soak_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/soak_test.cpp.o.d"
  "/work/wt/slips/tests/text_screen_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/text_screen_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/text_screen_test.cpp.o.d"
  "/work/wt/slips/tests/trace_passes_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/trace_passes_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/trace_passes_test.cpp.o.d"
  "/work/wt/slips/tests/usable_cores_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/usable_cores_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/usable_cores_test.cpp.o.d"
  "/work/wt/slips/tests/video_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/video_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/video_test.cpp.o.d"
  "/work/wt/slips/tests/viewer_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/viewer_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/viewer_test.cpp.o.d"
  "/work/wt/slips/tests/waitkey_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/waitkey_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/waitkey_test.cpp.o.d"
  "/work/wt/slips/tests/wave_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/wave_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/wave_test.cpp.o.d"
  "/work/wt/slips/tests/window_pacer_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/window_pacer_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/window_pacer_test.cpp.o.d"
  "/work/wt/slips/tests/window_screen_test.cpp" "CMakeFiles/dotwave_tests.dir/tests/window_screen_test.cpp.o" "gcc" "CMakeFiles/dotwave_tests.dir/tests/window_screen_test.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_cli.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_intro.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_asset_blocks.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_maker.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/web/CMakeFiles/dotwave_web_host.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_window.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_record.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_session.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_text.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_picture.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_psf.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_files.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/web/CMakeFiles/dotwave_page.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_assets.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_png.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_exe_file.dir/DependInfo.cmake"
  "/work/wt/slips/build-dev/CMakeFiles/dotwave_pc.dir/DependInfo.cmake"
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
