# The two commands a newcomer needs: `make run` and `make test`.
BUILD_DIR ?= build
HOME_DIR  ?=
JOBS      ?= $(shell nproc)

.PHONY: run demo test build deps bench clean format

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
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
