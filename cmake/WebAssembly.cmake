# The WebAssembly build, included by the top CMakeLists.txt under emcmake
# (scripts/web/build.sh): the model, the core and the engine, wrapped for
# JavaScript twice from the same objects: zelmor-engine.mjs, an ES module for
# the page, and zelmor-engine-node.js, CommonJS for Node (the tests and the
# benchmark). With ZELMOR_TESTS, the model's, the core's and the engine's
# GoogleTest programs too, built against GoogleTest's sources and run by
# ctest under Node.

add_subdirectory(src/model)
add_subdirectory(src/core)
add_subdirectory(src/engine)

# embind registers the calls from a static constructor, which a static
# library's member would lose at link time: the bindings are objects.
add_library(zelmor_engine_bindings OBJECT src/engine/engine_bindings.cpp)
target_link_libraries(zelmor_engine_bindings PUBLIC zelmor_engine)

# Every call returns its failures as values, so the module needs no file
# system and no exception catching; memory grows with long notes.
set(ZELMOR_ENGINE_LINK --bind -sMODULARIZE=1 -sEXPORT_NAME=createEngine -sALLOW_MEMORY_GROWTH=1
    -sFILESYSTEM=0 -sINCOMING_MODULE_JS_API=[wasmBinary,locateFile])

add_executable(zelmor_engine_web)
target_link_libraries(zelmor_engine_web PRIVATE zelmor_engine_bindings)
# Without eval: embind otherwise makes its call wrappers with new Function,
# which the page's Content-Security-Policy refuses.
target_link_options(zelmor_engine_web PRIVATE ${ZELMOR_ENGINE_LINK} -sEXPORT_ES6=1 -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0)
set_target_properties(zelmor_engine_web PROPERTIES OUTPUT_NAME zelmor-engine SUFFIX .mjs)

# Node's own fetch would make the loader ask for the .wasm as a URL: the Node
# build compiles it at once from the file beside it.
add_executable(zelmor_engine_node)
target_link_libraries(zelmor_engine_node PRIVATE zelmor_engine_bindings)
target_link_options(zelmor_engine_node PRIVATE ${ZELMOR_ENGINE_LINK} -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0)
set_target_properties(zelmor_engine_node PROPERTIES OUTPUT_NAME zelmor-engine-node SUFFIX .js)

if(ZELMOR_TESTS)
    # GoogleTest from Debian's sources (googletest), built here for
    # WebAssembly with the project's warnings off: they are not its code.
    get_directory_property(zelmor_compile_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${zelmor_compile_options}")
    include(GoogleTest)
    enable_testing()
    # The test programs run under Node (ctest's emulator), read the test data
    # through Node's own file system and end with their exit status.
    add_link_options(-sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
    add_subdirectory(tests/support)
    add_subdirectory(tests/model)
    add_subdirectory(tests/core)
    add_subdirectory(tests/engine)
endif()
