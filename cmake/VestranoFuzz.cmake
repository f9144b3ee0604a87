# The instrumentation of every libFuzzer target (scripts/fuzz.sh builds and
# runs them with clang): the fuzzer's, AddressSanitizer's and
# UndefinedBehaviorSanitizer's. Undefined behaviour is fatal: without
# -fno-sanitize-recover a "runtime error:" is printed and the run goes on,
# and a run that found one would end as clean.
set(VESTRANO_FUZZ_SANITIZERS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

function(vestrano_fuzz_target target)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "The fuzz targets need clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    target_compile_options(${target} PRIVATE ${VESTRANO_FUZZ_SANITIZERS} -g)
    target_link_options(${target} PRIVATE ${VESTRANO_FUZZ_SANITIZERS})
endfunction()
