# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
.PHONY: deps build run test test-asan test-fuzz test-pacote package bench clean

deps:
	./scripts/instalar-dependencias.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./scripts/executar.sh

test: build
	ctest --preset default
	$(MAKE) test-pacote test-asan test-fuzz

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

# The Debian package, in build/default (only the one of this version).
package: build
	rm -f build/default/*.deb
	cmake --build --preset default --target package

# The package and the desktop files as the distribution and the software centres check them.
test-pacote: package
	lintian --fail-on error,warning build/default/*.deb
	appstreamcli validate --no-net --strict build/default/instalar/org.example.quilmaro.metainfo.xml
	@# desktop-file-validate exits 0 after warnings: any word from it fails the check.
	desktop-file-validate packaging/org.example.quilmaro.desktop > build/default/desktop-file-validate.txt
	@! grep . build/default/desktop-file-validate.txt

bench: build
	./scripts/benchmarks.sh

clean:
	rm -rf build
