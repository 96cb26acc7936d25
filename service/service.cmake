# The conversion service's own tests (node's test runner), registered with the program's so the
# one test command runs both. The C++ tests that talk to the real service find it here too.
set(SEAL_SERVICE_DIR ${CMAKE_CURRENT_LIST_DIR})
find_program(SEAL_NODE_EXECUTABLE node)
file(GLOB SEAL_SERVICE_TESTS CONFIGURE_DEPENDS ${SEAL_SERVICE_DIR}/test/*.test.js)
if(SEAL_NODE_EXECUTABLE)
    add_test(NAME service COMMAND ${SEAL_NODE_EXECUTABLE} --test ${SEAL_SERVICE_TESTS}
             WORKING_DIRECTORY ${SEAL_SERVICE_DIR})
else()
    message(WARNING "node not found: the conversion service's tests will fail (run tools/setup-debian.sh)")
    add_test(NAME service COMMAND ${CMAKE_COMMAND} -E false)
endif()
set_tests_properties(service PROPERTIES TIMEOUT 300)
