@echo off
rem The demo: checks and prices the example orders and carries the prices into
rem copies of their text quotes, in the current folder. Run it from a folder of
rem your own:
rem   C:\work\try> C:\path\to\package\demo.cmd
setlocal
set "package=%~dp0"
set "rovezizi=%package%bin\rovezizi.exe"
for %%f in (storage-order.rpt storage-quote.txt order.rpt quote.txt) do (
    copy /y "%package%examples\%%f" %%f >nul
)
if not exist quote.txt goto failed

echo == rovezizi check storage-order.rpt
"%rovezizi%" check storage-order.rpt
if errorlevel 1 goto failed
echo.
echo == rovezizi price storage-quote.txt storage-order.rpt storage-priced-quote.txt
"%rovezizi%" price storage-quote.txt storage-order.rpt storage-priced-quote.txt
if errorlevel 1 goto failed
call :changes storage-priced-quote.txt
echo.
echo order.rpt holds two systems: the check answers 0 for it, since maintenance
echo prices are offered for an order of one system, but the pricing jobs price
echo every system of an order all the same.
echo == rovezizi price quote.txt order.rpt priced-quote.txt
"%rovezizi%" price quote.txt order.rpt priced-quote.txt
if errorlevel 1 goto failed
call :changes priced-quote.txt
echo.
echo The priced configurations are storage-order.rpt$$$ and order.rpt$$$; the new
echo quotes are storage-priced-quote.txt and priced-quote.txt.
exit /b 0

rem The lines the update job writes into a quote: the totals lines, the priced
rem maintenance feature lines and the overall service order lines. (Plain find
rem works everywhere, Wine included; fc and findstr do not under Wine.)
:changes
echo.
echo == what changed in the quote: the lines with prices (find ... %1)
find "Extended HWMA" %1
find "  OTC" %1
find "Overall service order" %1
exit /b 0

:failed
echo demo: failed
exit /b 1
