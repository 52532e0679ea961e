# zarvo-datagen given a source with a value not in canonical form and a pitch
# that is not whole: it must fail, name both cells, and write no workbook.
#   cmake -DDATAGEN=... -DSOURCE=... -DBOOK=... -P datagen_refuses_faulty_source.cmake
file(REMOVE "${BOOK}")
execute_process(
    COMMAND "${DATAGEN}" --layout coefficients "${SOURCE}" "${BOOK}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "zarvo-datagen accepted a faulty source")
endif()
foreach(expected
        "C3: \"0.0\" is not in canonical form"
        "B4: the pitch \"12.5\" is not a whole number of degrees"
        "not written, 2 fault(s)")
    string(FIND "${errors}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing \"${expected}\" in:\n${errors}")
    endif()
endforeach()
if(EXISTS "${BOOK}")
    message(FATAL_ERROR "zarvo-datagen wrote ${BOOK} from a faulty source")
endif()
