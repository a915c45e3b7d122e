/work/wt/slips/build-dev/web/objects/web_frame_pacer.cpp.o: \
  /work/wt/slips/web/frame_pacer.cpp /work/wt/slips/web/frame_pacer.h \
  /work/wt/slips/pc/clock.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config_site \
  /usr/share/emscripten/cache/sysroot/include/pthread.h \
  /usr/lib/llvm-14/lib/clang/14.0.6/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/bits/alltypes.h \
  /usr/share/emscripten/cache/sysroot/include/bits/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/compat/math.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/math.h \
  /usr/share/emscripten/cache/sysroot/include/math.h \
  /usr/share/emscripten/cache/sysroot/include/features.h \
  /usr/share/emscripten/cache/sysroot/include/compat/stdlib.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/stdlib.h \
  /usr/share/emscripten/cache/sysroot/include/stdlib.h \
  /usr/share/emscripten/cache/sysroot/include/alloca.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/type_traits \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/cstddef \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/version \
  /usr/lib/llvm-14/lib/clang/14.0.6/include/stddef.h \
  /usr/lib/llvm-14/lib/clang/14.0.6/include/__stddef_max_align_t.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__nullptr \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/limits \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__undef_macros
