# The browser view (-H): its request checks without a server, and the view itself
# with the datapath program on 127.0.0.1 (label browser): the security and load
# cases with plain HTTP, the page in a real headless Chromium.
quoril_add_unit_test(BrowserTest browser/BrowserTest.cpp)

set(quorilServerCases accessNeedsTokenAndOwnHost inputActsAsTheWindowsKeys loadLeavesTheRunGoing
    stalledPagesNeverHoldTheRun haltedRunWaitsForThePage takenPortEndsWithOneLine malformedOptionEndsWithOneLine)
foreach(case IN LISTS quorilServerCases)
    add_test(NAME browser.${case}
        COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_SOURCE_DIR}/browser/serverTest.py ${case} $<TARGET_FILE:datapath>)
    set_tests_properties(browser.${case} PROPERTIES LABELS browser TIMEOUT 120)
endforeach()
add_test(NAME browser.faultyBuildEndsWithOne
    COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_SOURCE_DIR}/browser/serverTest.py faultyBuildEndsWithOne
        $<TARGET_FILE:faultyBuild>)
set_tests_properties(browser.faultyBuildEndsWithOne PROPERTIES LABELS browser TIMEOUT 60)

# The page in headless Chromium; it leaves browser.png (the page after one cycle, the
# README's picture) in browserPage/.
add_test(NAME browser.pageStepsACycleZoomsAndEnds
    COMMAND /usr/bin/python3 -B ${CMAKE_CURRENT_SOURCE_DIR}/browser/pageTest.py
        $<TARGET_FILE:datapath> ${CMAKE_CURRENT_BINARY_DIR}/browserPage)
set_tests_properties(browser.pageStepsACycleZoomsAndEnds PROPERTIES LABELS browser TIMEOUT 180)

# The window and the page at once, inside the project's private X server.
add_test(NAME browser.windowAndPageTogether
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/display/xvfb-run.sh /usr/bin/python3 -B
        ${CMAKE_CURRENT_SOURCE_DIR}/browser/serverTest.py windowAndPageTogether $<TARGET_FILE:datapath>)
set_tests_properties(browser.windowAndPageTogether PROPERTIES LABELS "browser;display" TIMEOUT 120)
