# Fails unless LIBRARY's dynamic symbol table defines JNI_OnLoad and every native of the bridge class.
execute_process(COMMAND nm -D --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
foreach(name
    JNI_OnLoad
    Java_com_vantrel_brindo2_AppInterface_onPurchaseFinished
    Java_com_vantrel_brindo2_AppInterface_onInventoryFinished
    Java_com_vantrel_brindo2_AppInterface_onTweetFinised
    Java_com_vantrel_brindo2_AppInterface_onLineFinised
    Java_com_vantrel_brindo2_AppInterface_onAppFinished
    Java_com_vantrel_brindo2_AppInterface_onAppFinishedCancel
    Java_com_vantrel_brindo2_AppInterface_onClickHomeButton
    Java_com_vantrel_brindo2_AppInterface_tapjoyFinised
    Java_com_vantrel_brindo2_AppInterface_onTapjoyFinised
    Java_com_vantrel_brindo2_AppInterface_onResultRanking
    Java_com_vantrel_brindo2_AppInterface_onResultFinished
    Java_com_vantrel_brindo2_AppInterface_onFinishedWallPaperSave)
  if(NOT symbols MATCHES " T ${name}\n")
    message(FATAL_ERROR "${LIBRARY} does not export ${name}")
  endif()
endforeach()
