# The two commands of the README: `make demo` and `make test`.
# Both install what is missing first (scripts/bootstrap): every target the
# packages it needs, make test all of them.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory

.PHONY: all bootstrap build demo test test-native test-windows bench fuzz dist \
        build-native build-mingw-i686 build-mingw-x86_64 test-mingw-i686 test-mingw-x86_64 \
        build-asan test-asan test-tsan format-check tidy

all: build-native

bootstrap:
	@scripts/bootstrap

# The packages each build needs (scripts/bootstrap's targets).
packages-native = native
packages-asan = native
packages-mingw-i686 = windows
packages-mingw-x86_64 = windows

build-native build-mingw-i686 build-mingw-x86_64 build-asan: build-%:
	@scripts/bootstrap $(packages-$*)
	@cmake --preset $* >/dev/null
	cmake --build --preset $* -j $(JOBS)

# The demo builds only what it runs: the library, the stand-in pricing
# library and the host program.
demo:
	@scripts/bootstrap native
	@cmake --preset native >/dev/null
	cmake --build --preset native -j $(JOBS) --target ROVEZIZI HWMA_XQR_APIS rovezizi
	@scripts/demo build/native

test: bootstrap test-native test-windows test-asan test-tsan

test-native: build-native
	ctest --preset native -j $(JOBS)

# The native suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: build-asan
	ctest --preset asan -j $(JOBS)

# The threads test under ThreadSanitizer, where the compiler and the system
# can build and run such a program (a small probe first); skipped otherwise.
TSAN_PROBE = printf '\#include <thread>\nint main() { std::thread t([] {}); t.join(); }\n' | \
	c++ -x c++ -fsanitize=thread -pthread -o build/tsan-probe - 2>/dev/null && build/tsan-probe

test-tsan: bootstrap
	@mkdir -p build
	@if $(TSAN_PROBE); then \
	    cmake --preset tsan >/dev/null && cmake --build --preset tsan -j $(JOBS) && \
	    ctest --preset tsan -j $(JOBS); \
	else \
	    echo "test-tsan: this compiler or system cannot run ThreadSanitizer programs; skipped"; \
	fi

test-windows: test-mingw-i686 test-mingw-x86_64

test-mingw-i686 test-mingw-x86_64: test-%: build-%
	scripts/wine-prefix build/$*
	ctest --preset $* -j $(JOBS)

# Benchmarks (bench/): prints the table of sizes, times, ratios and memory.
bench:
	@scripts/bootstrap bench
	scripts/bench

# Every fuzz target (fuzz/) for a set time each.
fuzz:
	@scripts/bootstrap fuzz
	scripts/fuzz

# A zip per Windows architecture and a tar.gz for Linux for integrators, each
# with its debug archive, and their checksums (dist/).
dist: build-mingw-i686 build-mingw-x86_64 build-native
	scripts/dist

# Every C and C++ source against the checked-in .clang-format.
format-check:
	@scripts/bootstrap format
	@git ls-files '*.c' '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	@echo "format-check: every source matches .clang-format"

# clang-tidy with the checks of .clang-tidy over the sources of the native,
# the 64-bit MinGW and the benchmark builds.
tidy:
	@scripts/bootstrap tidy windows bench
	@scripts/tidy
