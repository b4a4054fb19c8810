# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
HOME_DIR  ?=
JOBS      ?= $(shell nproc)

.PHONY: run demo test build deps bench clean format fuzz

deps:
	@./scripts/install-deps

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./scripts/run-program $(BUILD_DIR)/src/pontaro-teams $(if $(HOME_DIR),--home $(HOME_DIR))

# A scored event of 8 teams in the program folder (HOME_DIR, else $PONTARO_HOME, else
# ~/PontaroTeams), then the program on that folder.
demo: build
	@n=$$($(BUILD_DIR)/src/pontaro $(if $(HOME_DIR),--home $(HOME_DIR)) demo) && \
	  echo "Created demo event $$n: open it from Team Events"
	@./scripts/run-program $(BUILD_DIR)/src/pontaro-teams $(if $(HOME_DIR),--home $(HOME_DIR))

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	for program in $(BUILD_DIR)/bench/*_bench; do $$program; done

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

# Each reader of outside files fuzzed for a minute (FUZZ_SECONDS), built by clang in a
# folder of its own so the normal build is untouched; findings land in $(FUZZ_DIR)/fuzz.
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DPONTARO_FUZZ=ON -DPONTARO_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) --target fuzz
