# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
.PHONY: deps build run test test-asan test-fuzz package bench clean

deps:
	./scripts/instalar-dependencias.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./scripts/executar.sh

test: build
	ctest --preset default
	$(MAKE) test-asan test-fuzz

# The core and qlmr again under AddressSanitizer and UBSan.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Each fuzz target for a short, bounded time (QLMR_FUZZ_SEGUNDOS, 20 by default).
test-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

# The Debian package, in build/default.
package: build
	cmake --build --preset default --target package

bench: build
	./scripts/benchmarks.sh

clean:
	rm -rf build
