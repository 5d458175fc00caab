InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
NumberOfAntecedentVariables=3
NumberOfSuccedentVariables=1
NumberOfRules=2

AntVariable1
 name=level
 settings=linguistic
 context=<1000.0001,1000.0009>
 discretization=301
End_AntVariable1

AntVariable2
 name=wide
 settings=linguistic
 context=<-8.9884656e307,8.9884656e307>
 discretization=101
End_AntVariable2

AntVariable3
 name=close
 settings=linguistic
 context=<-1.0000001,1.0000002>
 discretization=101
 lingparams=0.2999999 0.3 0.4 0.94
End_AntVariable3

SucVariable1
 name=y
 settings=linguistic
 context=<0,1>
 discretization=101
End_SucVariable1

RULES
 "sm" "ze" "sm" | "sm"
 "bi" "+bi" "bi" | "bi"
END_RULES
