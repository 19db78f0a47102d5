# The browser view (-H): its request checks without a server, and the view itself
# with the datapath program on 127.0.0.1 (label browser): the security and load
# cases with plain HTTP, the page in a real headless Chromium.
quoril_add_unit_test(BrowserTest browser/BrowserTest.cpp)

set(quorilServerCases accessNeedsTokenAndOwnHost inputActsAsTheWindowsKeys loadLeavesTheRunGoing
    takenPortEndsWithOneLine malformedOptionEndsWithOneLine)
foreach(case IN LISTS quorilServerCases)
    add_test(NAME browser.${case}
        COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/browser/serverTest.py ${case} $<TARGET_FILE:datapath>)
    set_tests_properties(browser.${case} PROPERTIES LABELS browser TIMEOUT 120)
endforeach()
