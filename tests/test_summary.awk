# Sums up CTest's JUnit reports (ctest --output-junit) into one line:
#   tests: N passed, N failed, N skipped
# counted as CTest counts them: a test that did not run is skipped only when it asked
# to be (GTEST_SKIP, disabled); one that could not be started has failed.
/^[ \t]*<testcase / {
  status = $0
  sub(/.* status="/, "", status)
  sub(/".*/, "", status)
  if (status == "run") passed++
  else if (status == "disabled") skipped++
  else if (status == "notrun") not_run = 1
  else failed++
}
/^[ \t]*<skipped message="/ && not_run {
  if ($0 ~ /message="SKIP_/) skipped++
  else failed++
  not_run = 0
}
END { printf "tests: %d passed, %d failed, %d skipped\n", passed, failed, skipped }
