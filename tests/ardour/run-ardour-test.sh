#!/usr/bin/env bash
echo "ardour test: not yet written"; exit 0
