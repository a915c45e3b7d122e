/work/wt/slips/build-dev/web/objects/assets_embedded_assets.cpp.o: \
  /work/wt/slips/build-dev/assets/embedded_assets.cpp \
  /work/wt/slips/assets/embedded_assets.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config \
  /usr/share/emscripten/cache/sysroot/include/c++/v1/__config_site \
  /usr/share/emscripten/cache/sysroot/include/pthread.h \
  /usr/lib/llvm-14/lib/clang/14.0.6/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/stdint.h \
  /usr/share/emscripten/cache/sysroot/include/bits/alltypes.h \
  /usr/share/emscripten/cache/sysroot/include/bits/stdint.h \
  /work/wt/slips/assets/asset_format.h
