/work/wt/slips/build-dev/web/objects/effects_real_arithmetic.cpp.o: \
  /work/wt/slips/effects/real_arithmetic.cpp \
  /work/wt/slips/effects/real_arithmetic.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config_site \
  /usr/share/emscripten/cache/sysroot/include/pthread.h \
  /usr/lib/llvm-14/lib/clang/14.0.6/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/bits/alltypes.h \
  /usr/share/emscripten/cache/sysroot/include/bits/stdint.h
