# Thin driver over CMake: `make run` builds and starts the program, `make test` runs every test.
JOBS ?= $(shell nproc)

.PHONY: all run test build build-san programs pdf-filter-check clean

all: build

# The programs alone: all that `make run` needs (with kesta-pdf where libharu is installed).
programs: pdf-filter-check
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build -j $(JOBS) --target kesta_programs

# kesta-pdf needs libharu: a tree configured while it was missing is configured again, so
# installing libhpdf-dev later is enough.
pdf-filter-check:
	@if grep -Eqs '^KESTA_HPDF_(INCLUDE_DIR|LIBRARY):[A-Z]+=.*-NOTFOUND$$' build/CMakeCache.txt; then \
	  cmake -S . -B build >/dev/null; \
	fi

build:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTA_REQUIRE_TESTS=ON >/dev/null
	cmake --build build -j $(JOBS)

build-san:
	cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKESTA_SANITIZE=ON -DKESTA_REQUIRE_TESTS=ON >/dev/null
	cmake --build build-san -j $(JOBS)

run: programs
	mkdir -p run
	cd run && ../build/TAVORIN

test: build build-san
	cd build && ctest --output-on-failure --no-tests=error -j $(JOBS)
	cd build-san && ctest --output-on-failure --no-tests=error -j $(JOBS)

clean:
	rm -rf build build-san
