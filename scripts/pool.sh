# shellcheck shell=sh
# Sourced by the campaign scripts.
# pool JOBS COMMAND ITEM...: runs `COMMAND ITEM` in the background for every item,
# at most JOBS at once, and waits for them all. A run's own failure is the
# caller's to read from what it wrote; the pool goes on regardless.
pool() {
  pool_jobs=$1
  pool_command=$2
  shift 2
  pool_pids=""
  pool_running=0
  for pool_item in "$@"; do
    if [ "$pool_running" -ge "$pool_jobs" ]; then
      wait "${pool_pids%% *}" || true
      pool_pids=${pool_pids#* }
      pool_running=$((pool_running - 1))
    fi
    "$pool_command" "$pool_item" &
    pool_pids="$pool_pids$! "
    pool_running=$((pool_running + 1))
  done
  wait || true
}
