# Thin driver over CMake: `make run` builds and starts the program, `make test` runs every test.
JOBS ?= $(shell nproc)
# Many tests wait on the programs they start, so tests run two to a processor.
TEST_JOBS ?= $(shell echo $$(( $$(nproc) * 2 )))
# The build's own progress is enough: no "Entering directory" lines from nested makes.
MAKEFLAGS += --no-print-directory

# Ninja when it is installed (Debian package ninja-build), else make. A tree keeps the
# generator of its first configure; a CMAKE_GENERATOR set in the environment wins.
CMAKE_GENERATOR ?= $(if $(shell command -v ninja 2>/dev/null),Ninja,Unix Makefiles)
export CMAKE_GENERATOR

RELEASE = -DCMAKE_BUILD_TYPE=Release
SANITIZED = -DCMAKE_BUILD_TYPE=Debug -DKESTA_SANITIZE=ON
# The sanitized tree is compiled by clang++ when it can link a sanitized program (Debian:
# clang and libclang-rt-14-dev): it builds and runs the instrumented tests in about half
# the time g++ takes, and a second compiler's warnings check the code too. Else by the
# default compiler. Asked in the recipe's shell, only when the tree is configured.
SANITIZER_COMPILER = $$(echo 'int main() {}' | clang++ -x c++ -fsanitize=address,undefined \
	-o /dev/null - 2>/dev/null && echo -DCMAKE_CXX_COMPILER=clang++)
WITH_TESTS = -DKESTA_REQUIRE_TESTS=ON

# A tree counts as configured once CMake has written its build system; from then on
# each build runs CMake again by itself when a CMakeLists.txt changes.
configured = test -f $(1)/build.ninja -o -f $(1)/Makefile
# Configures tree $(1) with options $(2) unless it is configured.
configure = $(call configured,$(1)) || cmake -S . -B $(1) $(2) >/dev/null
# The same for a tree that must build the tests: one that `make run` configured
# without them is configured again with them required.
configure_tests = $(call configured,$(1)) \
	&& grep -qs '^KESTA_REQUIRE_TESTS:BOOL=ON' $(1)/CMakeCache.txt \
	|| cmake -S . -B $(1) $(2) $(WITH_TESTS) >/dev/null

.PHONY: all run test build build-san programs pdf-filter-check clean

all: build

# The programs alone: all that `make run` needs (with kesta-pdf where libharu is installed).
programs: pdf-filter-check
	@$(call configure,build,$(RELEASE))
	@cmake --build build -j $(JOBS) --target kesta_programs

# kesta-pdf needs libharu: a tree configured while it was missing is configured again, so
# installing libhpdf-dev later is enough.
pdf-filter-check:
	@if grep -Eqs '^KESTA_HPDF_(INCLUDE_DIR|LIBRARY):[A-Z]+=.*-NOTFOUND$$' build/CMakeCache.txt; then \
	  cmake -S . -B build >/dev/null; \
	fi

build:
	@$(call configure_tests,build,$(RELEASE))
	@cmake --build build -j $(JOBS)

build-san:
	@$(call configure_tests,build-san,$(SANITIZED) $(SANITIZER_COMPILER))
	@cmake --build build-san -j $(JOBS)

run: programs
	@mkdir -p run
	@cd run && exec ../build/TAVORIN

# Runs CTest in both trees, the second even when the first has failures, and ends with
# one line over both: "tests: N passed, N failed, N skipped". Fails when either fails.
test: build build-san
	@status=0; \
	for tree in build build-san; do \
	  rm -f $$tree/ctest-results.xml; \
	  (cd $$tree && ctest --output-on-failure --no-tests=error --progress -j $(TEST_JOBS) \
	    --output-junit ctest-results.xml) || status=1; \
	done; \
	awk -f tests/test_summary.awk build/ctest-results.xml build-san/ctest-results.xml; \
	exit $$status

clean:
	rm -rf build build-san
