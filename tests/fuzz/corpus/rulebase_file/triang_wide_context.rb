InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
NumberOfAntecedentVariables=2
NumberOfSuccedentVariables=1
NumberOfRules=3

AntVariable1
 name=low
 settings=triang
 context=<-1e308,1>
End_AntVariable1

AntVariable2
 name=high
 settings=triang
 context=<-1,1e308>
End_AntVariable2

SucVariable1
 name=y
 settings=linguistic
 context=<0,1>
 discretization=101
End_SucVariable1

RULES
 "-bi" "+bi" | "sm"
 "ze" "ze" | "me"
 "+bi" "-bi" | "bi"
END_RULES
