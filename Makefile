# Two entry points for a fresh Debian 12 machine: `make run` and `make test`.
.PHONY: deps build run test bench clean

deps:
	./scripts/instalar-dependencias.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./scripts/executar.sh

test: build
	ctest --preset default

bench: build
	./scripts/benchmarks.sh

clean:
	rm -rf build
