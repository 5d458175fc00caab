TypeOfDescription=linguistic
InfMethod=LZadInfCrispProd
DefuzzMethod=SimpDefuzzLingExpression_COG
NumberOfAntecedentVariables=1
NumberOfSuccedentVariables=1
NumberOfRules=2
AntVariable1
 name=x
 settings=triang
 context=<0,1>
End_AntVariable1
SucVariable1
 name=y
 settings=linguistic
 context=<0,100>
 discretization=2
End_SucVariable1
RULES
 "sm" | "sm"
 "bi" | "bi"
END_RULES
