!COMMENT!
Ahoj
!END_COMMENT!

TypeOfDescription=linguistic
InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
UseFuzzyFilter=false

NumberOfAntecedentVariables=2
NumberOfSuccedentVariables=1
NumberOfRules=50

AntVariable1
 name=var_0
 settings=linguistic
 context=<12,38>
 discretization=301
 lingparams=0.05 0.304 0.4 0.94
End_AntVariable1

AntVariable2
 name=var_1
 settings=linguistic
 context=<14,38>
 discretization=301
 lingparams=0.05 0.304 0.4 0.94
End_AntVariable2

SucVariable1
 name=var_2
 settings=linguistic
 context=<13.3,39.9>
 discretization=301
 lingparams=0.05 0.304 0.4 0.94
End_SucVariable1

RULES
 "me" "vr bi" | "about 28.556233"
 "sm" "ml sm" | "about 16.936145"
 "ro bi" "qr bi" | "about 24.357499"
 "qr bi" "me" | "about 24.414006"
 "ro sm" "qr sm" | "about 19.725402"
 "vr sm" "me" | "about 24.618777"
 "qr bi" "ml me" | "about 22.966518"
 "ml me" "vr bi" | "about 25.589367"
 "ze" "si sm" | "ex sm"
 "sm" "ze" | "ml sm"
 "ve sm" "ml sm" | "ml me"
 "ro sm" "me" | "vr bi"
 "vr bi" "ml me" | "qr sm"
 "vr bi" "qr sm" | "ro sm"
 "vr sm" "ro sm" | "sm"
 "qr sm" "sm" | "ve sm"
 "ml sm" "si sm" | "ml sm"
 "ro sm" "si sm" | "ml sm"
 "ro sm" "sm" | "qr sm"
 "ml sm" "qr sm" | "vr bi"
 "vr sm" "vr bi" | "qr bi"
 "vr bi" "qr bi" | "qr bi"
 "ml me" "vr sm" | "ro sm"
 "me" "ro sm" | "ml sm"
 "qr sm" "ml sm" | "qr sm"
 "vr sm" "ml sm" | "qr sm"
 "vr sm" "qr sm" | "me"
 "ml me" "qr bi" | "ml bi"
 "ro bi" "ml bi" | "ro bi"
 "ml bi" "ml bi" | "vr bi"
 "ml bi" "vr bi" | "ml me"
 "vr bi" "vr sm" | "qr sm"
 "me" "qr sm" | "me"
 "ml me" "qr sm" | "me"
 "ml me" "me" | "vr bi"
 "qr bi" "ml bi" | "bi"
 "ml bi" "ve bi" | "ml bi"
 "ve bi" "bi" | "ro bi"
 "bi" "ro bi" | "qr bi"
 "vr bi" "me" | "vr bi"
 "qr bi" "vr bi" | "ro bi"
 "vr bi" "ro bi" | "bi"
 "ro bi" "ve bi" | "si bi"
 "ve bi" "ex bi" | "ve bi"
 "ex bi" "ex bi" | "ml bi"
 "ex bi" "bi" | "ro bi"
 "bi" "ml bi" | "qr bi"
 "ml bi" "qr bi" | "vr bi"
 "qr bi" "ro bi" | "vr bi"
 "ro bi" "vr bi" | "ro bi"
END_RULES
