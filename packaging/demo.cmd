@echo off
rem The demo: prices the example order and carries the prices into a copy of
rem its text quote, in the current folder. Run it from a folder of your own:
rem   C:\work\try> C:\path\to\package\demo.cmd
setlocal
set "package=%~dp0"
copy /y "%package%examples\order.rpt" order.rpt >nul
copy /y "%package%examples\quote.txt" quote.txt >nul
if not exist quote.txt goto failed

echo == rovezizi check order.rpt
"%package%bin\rovezizi.exe" check order.rpt
echo.
echo == rovezizi price quote.txt order.rpt priced-quote.txt
"%package%bin\rovezizi.exe" price quote.txt order.rpt priced-quote.txt
if errorlevel 1 goto failed
echo.
echo == what changed in the quote (fc quote.txt priced-quote.txt)
fc quote.txt priced-quote.txt
echo.
echo The priced configuration is order.rpt$$$; the new quote is priced-quote.txt.
exit /b 0

:failed
echo demo: failed
exit /b 1
