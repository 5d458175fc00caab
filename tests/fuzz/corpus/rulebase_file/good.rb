!COMMENT!
small base
!END_COMMENT!
TypeOfDescription=linguistic
InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
UseFuzzyFilter=false

NumberOfAntecedentVariables=2
NumberOfSuccedentVariables=1
NumberOfRules=2

AntVariable1
 name=x
 settings=linguistic
 context=<0,10>
 discretization=101
 lingparams=0.05 0.304 0.4 0.94
 UserTerm
  name=low
  type=triang
  parameters= 0 2 4
 End_UserTerm
End_AntVariable1

AntVariable2
 name=w
 settings=alias(x)
End_AntVariable2

SucVariable1
 name=y
 settings=linguistic
 context=<0,1>
 discretization=101
End_SucVariable1

RULES
 "sm" "low" | "sm"
 "bi" "bi" | "bi"
END_RULES
