TypeOfDescription=takagi_sugeno
InfMethod=Takagi-Sugeno Inference
DefuzzMethod=SimpleCenterOfGravity
UseFuzzyFilter=true

NumberOfAntecedentVariables=2
NumberOfSuccedentVariables=1
NumberOfRules=3

AntVariable1
 name=a
 settings=linguistic
 context=<0,1>
 discretization=21
 lingparams=0.05 0.304 0.4 0.94
End_AntVariable1

AntVariable2
 name=b
 settings=triang
 context=<0,10>
End_AntVariable2

SucVariable1
 name=z
 settings=linc
 context=<-10,10>
End_SucVariable1

RULES
 "sm" "sm" | "2 + 3*x1 - x2"
 "bi" "me" | "-x2*0.5 + 1e-3 x1"
 "me" "bi" | "0.5"
END_RULES
