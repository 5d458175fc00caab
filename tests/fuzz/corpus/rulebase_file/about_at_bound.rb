InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
NumberOfAntecedentVariables=1
NumberOfSuccedentVariables=1
NumberOfRules=2
AntVariable1
 name=x
 settings=linguistic
 context=<0,1.0000001>
 discretization=51
End_AntVariable1
SucVariable1
 name=y
 settings=linguistic
 context=<0,1>
 discretization=51
End_SucVariable1
RULES
 "about 1.0000001" | "sm"
 "sm" | "bi"
END_RULES
