# Pictures (-I): the file names, geometry and pixel rules alone; the half adder's
# pictures and frames, SVG read back by an XML parser and drawn by rsvg-convert; the
# faults; and the window against the picture of the same state (label display).
quoril_add_unit_test(ImageTest image/ImageTest.cpp)
quoril_add_circuit(image_halfAdder image/halfAdder.cpp)

set(quorilImageCases svgIsWellFormedWithPanesByColour pngWithoutAnyXServer framesAfterScriptedKeys
    framesAfterCheckSteps writeFailureAtTheEnd buildFaultLeavesFilesAlone)
foreach(case IN LISTS quorilImageCases)
    add_test(NAME image.${case}
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/image/imageTest.sh ${case} $<TARGET_FILE:image_halfAdder>
                $<TARGET_FILE:faultyBuild>)
    set_tests_properties(image.${case} PROPERTIES TIMEOUT 120)
endforeach()

# Faults, reported before the circuit is built (no component count follows).
quoril_add_circuit_test(image.unknownExtensionIsRefused PROGRAM image_halfAdder ARGS -X -I picture.gif
    EXIT_CODE 1 EXPECT_STDERR ${CMAKE_CURRENT_SOURCE_DIR}/image/unknownExtension.stderr.txt)
quoril_add_circuit_test(image.unwritablePathIsRefused PROGRAM image_halfAdder
    ARGS -X -I /nonexistent-quoril-folder/picture.png
    EXIT_CODE 1 EXPECT_STDERR ${CMAKE_CURRENT_SOURCE_DIR}/image/unwritablePath.stderr.txt)
quoril_add_circuit_test(image.unwritableFramesAreRefused PROGRAM image_halfAdder
    ARGS -X -I /nonexistent-quoril-folder/f-%03d.svg
    EXIT_CODE 1 EXPECT_STDERR ${CMAKE_CURRENT_SOURCE_DIR}/image/unwritableFrames.stderr.txt)

foreach(case halfAdder datapath datapathDeepestWithNames)
    quoril_add_window_test(image.windowAgreesWithPicture.${case} ${CMAKE_CURRENT_SOURCE_DIR}/image/windowPicture.sh 120
        ${case} $<TARGET_FILE:image_halfAdder> $<TARGET_FILE:datapath>)
endforeach()

# The README's commands for pictures, as written, and the script that makes its pictures.
add_test(NAME image.readmeCommands
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/image/readmeCommands.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(image.readmeCommands PROPERTIES TIMEOUT 120)
