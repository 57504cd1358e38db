# Sourced by the packaging tests: counts checks and reports the failed ones.
passed=0
failed=0

check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what" >&2
    fi
}

# The last line of a packaging test: the counts, and its status.
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
