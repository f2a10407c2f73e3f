#!/bin/bash
# Every scene, template and asset loads without a fault.
exec "$1/playtest" content
