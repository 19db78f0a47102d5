#!/usr/bin/env bash
# Runs a GoogleTest case of the drawing tests inside a private X server
# (display/xvfb-run.sh); listing the cases (at build time) needs no server.
case " $* " in
*" --gtest_list_tests "*) exec "$@" ;;
*) exec bash "$(dirname "$0")/display/xvfb-run.sh" "$@" ;;
esac
